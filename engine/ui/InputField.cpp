/*
 * Turns selection events and per-frame key presses into edits of one UTF-8 string, and mirrors
 * that string into a text element, a placeholder and a caret mark. Selecting or submitting starts
 * an edit; while it lasts, Update feeds the keyboard to the typing and erasing methods, which all
 * finish in Edit. The caret is held as a byte offset, converted to and from characters at the
 * public calls. Whatever changes the text goes on to ShowText and from there to ShowCaret, so text
 * and caret must both be up to date first.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/assets/Reflection.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// At most `limit` characters (0 for no limit), never cutting one in two.
void CutToLimit(std::string& text, int limit) {
    if (limit > 0) text.resize(Utf8::OffsetOf(text, limit));
}

// Control characters (line breaks, tabs, backspace) are keys here, not text; nor is a broken byte.
bool IsPrintable(std::string_view character) {
    unsigned char lead = static_cast<unsigned char>(character.front());
    // A longer sequence passes whatever it holds. A lone byte must lie in 0x20 to 0x7E, so DEL
    // (0x7F) and stray bytes from 0x80 up are dropped.
    return character.size() > 1 || (lead >= 0x20 && lead < 0x7F);
}

const Keyboard* CurrentKeyboard() {
    auto* input = Application::Current().FindService<InputSystem>();
    return input != nullptr ? input->GetDevice<Keyboard>() : nullptr;
}

}  // namespace

// Compares after the cut, so a longer string that shortens to the present text tells nobody.
void InputField::SetText(std::string text) {
    std::string before = text_;
    SetTextWithoutNotify(std::move(text));
    if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
    CutToLimit(text, characterLimit);
    text_ = std::move(text);
    caret_ = std::min(caret_, text_.size());
    // The clamped offset may land inside a multi-byte character of the new text. Counting
    // characters up to it and converting back puts it on a boundary again.
    caret_ = Utf8::OffsetOf(text_, Utf8::CountCodepoints(text_, caret_));
    ShowText();
}

// Does nothing during an edit, so a second call cannot overwrite the text that a cancel brings
// back.
void InputField::ActivateInputField() {
    if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    textAtStart_ = text_;
    caret_ = text_.size();
    caretShownAt_ = Time::unscaledTimeAsDouble();
    ShowCaret();
}

// Ends the edit silently; EndEdit is the variant that also tells the onEndEdit listeners.
void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    ShowCaret();
}

int InputField::caretPosition() const { return Utf8::CountCodepoints(text_, caret_); }

void InputField::SetCaretPosition(int position) {
    caret_ = Utf8::OffsetOf(text_, std::max(0, position));
    caretShownAt_ = Time::unscaledTimeAsDouble();
    ShowCaret();
}

void InputField::Start() { ShowText(); }

void InputField::Update() {
    if (!focused_) return;
    // A field that stops being interactable in mid-edit ends it here and keeps what was typed.
    if (!IsInteractable()) {
        EndEdit();
        return;
    }
    const Keyboard* keyboard = CurrentKeyboard();
    if (keyboard != nullptr) {
        // Typed text goes in before the keys are handled, so a backspace in the same frame removes
        // the last character just typed. Each later key works from the caret the earlier ones
        // left.
        if (!keyboard->textThisFrame().empty()) Type(keyboard->textThisFrame());
        if (keyboard->WasPressedThisFrame("backspace")) EraseBefore();
        if (keyboard->WasPressedThisFrame("delete")) EraseAfter();
        if (keyboard->WasPressedThisFrame("leftArrow")) SetCaretPosition(caretPosition() - 1);
        if (keyboard->WasPressedThisFrame("rightArrow")) SetCaretPosition(caretPosition() + 1);
        if (keyboard->WasPressedThisFrame("home")) SetCaretPosition(0);
        // The size in bytes is never less than the number of characters, so this position is at or
        // beyond the end.
        if (keyboard->WasPressedThisFrame("end")) SetCaretPosition(static_cast<int>(text_.size()));
    }
    ShowCaret();
}

// Builds the result in copies and hands it to Edit once, so a frame with several characters gives
// one onValueChanged. With a limit of 5 and 3 characters present, typing "abc" inserts "ab" and
// stops.
void InputField::Type(const std::string& typed) {
    std::string text = text_;
    std::size_t caret = caret_;
    int count = Utf8::CountCodepoints(text, text.size());
    for (std::size_t at = 0; at < typed.size();) {
        std::size_t start = at;
        Utf8::NextCodepoint(typed, at);
        std::string_view character(typed.data() + start, at - start);
        // Skipped before the limit is checked, so control characters take up no room.
        if (!IsPrintable(character)) continue;
        if (characterLimit > 0 && count >= characterLimit) break;
        text.insert(caret, character);
        caret += character.size();
        ++count;
    }
    Edit(std::move(text), caret);
}

void InputField::EraseBefore() {
    if (caret_ == 0) return;
    std::size_t start = Utf8::PreviousBoundary(text_, caret_);
    Edit(text_.substr(0, start) + text_.substr(caret_), start);
}

void InputField::EraseAfter() {
    if (caret_ >= text_.size()) return;
    std::size_t end = caret_;
    Utf8::NextCodepoint(text_, end);
    Edit(text_.substr(0, caret_) + text_.substr(end), caret_);
}

void InputField::Edit(std::string text, std::size_t caret) {
    // Restarts the blink even when the text stays the same, which keeps the caret lit while keys
    // are in use.
    caretShownAt_ = Time::unscaledTimeAsDouble();
    if (text == text_) return;
    text_ = std::move(text);
    caret_ = caret;
    ShowText();
    onValueChanged.Invoke(text_);
}

void InputField::EndEdit() {
    if (!focused_) return;
    // Focus is dropped before the listeners run, so they see the field as not focused, and a
    // nested EndEdit returns at once.
    DeactivateInputField();
    onEndEdit.Invoke(text_);
}

// Disabling closes the edit without onEndEdit, unlike losing the selection.
void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    EndEdit();
    Selectable::OnDeselect(eventData);
}

void InputField::OnMove(AxisEventData& eventData) {
    bool sideways = eventData.moveDir == MoveDirection::Left || eventData.moveDir == MoveDirection::Right;
    // Swallowed here because Update already moves the caret for the arrow keys; passing it on
    // would let the same press also navigate.
    if (focused_ && sideways) return;
    Selectable::OnMove(eventData);
}

void InputField::OnSubmit(BaseEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (!focused_) {
        ActivateInputField();
        return;
    }
    EndEdit();
    onSubmit.Invoke(text_);
}

void InputField::OnCancel(BaseEventData&) {
    if (!focused_) return;
    // Restored while still focused, so listeners get onValueChanged with the old text (if it
    // differed) and then onEndEdit.
    SetText(textAtStart_);
    EndEdit();
}

void InputField::ShowText() {
    if (Text* shown = textComponent.Get()) shown->SetText(text_);
    if (Graphic* hint = placeholder.Get()) hint->gameObject().SetActive(text_.empty());
    ShowCaret();
}

void InputField::ShowCaret() const {
    Graphic* mark = caret.Get();
    if (mark == nullptr) return;
    double shownFor = Time::unscaledTimeAsDouble() - caretShownAt_;
    // The caret is lit for the first half of each period. At a rate of 0.85 a period lasts about
    // 1.18 s, so it shows for about 0.59 s. Resetting caretShownAt_ restarts at the lit half.
    bool lit = caretBlinkRate <= 0.0f || std::fmod(shownFor * caretBlinkRate, 1.0) < 0.5;
    bool visible = focused_ && lit;
    if (mark->enabled() != visible) mark->SetEnabled(visible);
    const Text* shown = textComponent.Get();
    RectTransform* place = mark->rectTransform();
    if (!visible || shown == nullptr || place == nullptr) return;
    float x = CaretX(*shown);
    if (place->anchoredPosition.x != x) place->anchoredPosition.x = x;
}

// From the text's left edge: where the line starts by its alignment, plus the pen's advance before the caret.
float InputField::CaretX(const Text& shown) const {
    // Glyph advances are per unit of font size, hence the scaling by fontSize. For a 60 wide line
    // in a 100 wide rect with an alignment fraction of 0.5, the line starts at 20; with 30 of
    // advance before the caret the result is 50.
    Font& font = *shown.font();
    auto advance = [&](std::string_view text) {
        float width = 0.0f;
        for (std::size_t at = 0; at < text.size();) width += font.Glyph(Utf8::NextCodepoint(text, at)).advance;
        return width * shown.fontSize();
    };
    float line = advance(text_);
    float free = shown.rectTransform() != nullptr ? shown.rectTransform()->rect().width - line : 0.0f;
    // A line wider than its rect has no free space to share out, so it counts as starting at the
    // left edge.
    return std::max(0.0f, free) * AnchorFractions(shown.alignment()).x + advance(std::string_view(text_).substr(0, caret_));
}

void InputField::Reflect(Fields<InputField>& fields) {
    fields.Base<Selectable>();
    fields.Field("textComponent", &InputField::textComponent);
    fields.Field("placeholder", &InputField::placeholder);
    fields.Field("caret", &InputField::caret);
    fields.Field("characterLimit", &InputField::characterLimit);
    fields.Field("caretBlinkRate", &InputField::caretBlinkRate);
    // Text set through reflection is cut to the limit and reaches no listeners.
    fields.Property("text", &InputField::text, &InputField::SetTextWithoutNotify);
}

}  // namespace engine
