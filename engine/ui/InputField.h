#pragma once

#include <string>

#include "engine/core/Notifier.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

template <class T>
class Fields;
class Graphic;
class Text;

// An editable line of text shown through `textComponent`. Selecting it (a press, a move of the navigation onto
// it, a submit) starts an edit: the keyboard's typed text goes in at the caret, backspace and delete remove a
// character, the left and right arrows, home and end move the caret. A submit ends the edit (onEndEdit, then
// onSubmit); a cancel ends it with the text it had at its start; losing the selection ends it as it stands.
class InputField : public Selectable, public ISubmitHandler, public ICancelHandler {
public:
    Ref<Text> textComponent;
    // Shown while the text is empty ("Enter a name...").
    Ref<Graphic> placeholder;
    // Shown at the caret while editing: a graphic under the text, anchored to the text's left edge.
    Ref<Graphic> caret;
    // In characters; 0 for no limit.
    int characterLimit = 0;
    // Blinks per second of real time; 0 keeps the caret on.
    float caretBlinkRate = 0.85f;
    Notifier<const std::string&> onValueChanged;
    Notifier<const std::string&> onEndEdit;
    Notifier<const std::string&> onSubmit;

    const std::string& text() const { return text_; }
    // Cut to the limit; tells the listeners when it changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // In characters from the start.
    int caretPosition() const;
    void SetCaretPosition(int position);

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    // While editing, left and right move the caret instead; up and down leave the field.
    void OnMove(AxisEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;

    static void Reflect(Fields<InputField>& fields);

private:
    void Type(const std::string& typed);
    void EraseBefore();
    void EraseAfter();
    void Edit(std::string text, std::size_t caret);
    void EndEdit();
    void ShowText();
    void ShowCaret() const;
    float CaretX(const Text& shown) const;

    std::string text_;
    std::string textAtStart_;
    // A byte offset into text_, always at the start of a character.
    std::size_t caret_ = 0;
    bool focused_ = false;
    double caretShownAt_ = 0.0;
};

}  // namespace engine
