#pragma once

#include <string>

#include "engine/core/Notifier.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

template <class T>
class Fields;
class Text;

// An editable line of text shown through `textComponent`. Headless there is no typing: code sets the text,
// and a submit ends the edit.
class InputField : public Selectable, public ISubmitHandler {
public:
    Ref<Text> textComponent;
    // 0 for no limit.
    int characterLimit = 0;
    Notifier<const std::string&> onValueChanged;
    Notifier<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to the limit; tells the listeners when it changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    void OnSubmit(BaseEventData& eventData) override;

    static void Reflect(Fields<InputField>& fields);

private:
    std::string text_;
};

}  // namespace engine
