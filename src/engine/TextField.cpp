/*
 * Puts a toolkit line editor on the stage as a display object and drives it by hand. Touches,
 * typed characters and focus changes become calls or events on the editor, and painting renders it
 * into an image that is then drawn at the field's bounds. Typing and backspace pass through
 * `edit`, which compares the text before and after to decide whether to raise `Editing`. Which
 * field has the keyboard is kept by the runtime's input, not here.
 */
#include "engine/TextField.h"

#include "engine/Input.h"
#include "engine/Painting.h"
#include "engine/Runtime.h"
#include "engine/Stage.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace engine {
namespace {

// The hint only suggests a keyboard; the pattern is what refuses characters as they are inserted.
struct InputRule {
    Qt::InputMethodHints hints;
    const char* pattern;
};

InputRule ruleFor(InputType type)
{
    switch (type) {
    case InputType::Default: break;
    case InputType::Number: return {Qt::ImhDigitsOnly, "[0-9]*"};
    case InputType::Phone: return {Qt::ImhDialableCharactersOnly, "[0-9+() .-]*"};
    case InputType::Email: return {Qt::ImhEmailCharactersOnly, ".*"};
    }
    return {Qt::ImhNone, ".*"};
}

void setPaletteColor(QLineEdit& editor, QPalette::ColorRole role, Color color)
{
    QPalette colors = editor.palette();
    colors.setColor(role, toQt(color));
    editor.setPalette(colors);
}

bool covers(const DisplayObject& cover, const TextField& field)
{
    // Only the centre counts, so a field that is covered at its edge can still be reached.
    return cover.stageBounds().contains(field.stageBounds().center());
}

/// Gathers the fields that the user can reach: not those under something that takes touches, such as a dialog.
void collectFields(const Group& group, std::vector<TextField*>& fields)
{
    // Later children lie in front, so each cover strikes out fields gathered before it, also those
    // from other groups, since the recursion shares one list.
    for (const auto& child : group.children()) {
        if (auto* field = dynamic_cast<TextField*>(child.get()); field && field->isShown())
            fields.push_back(field);
        else if (const auto* inner = dynamic_cast<const Group*>(child.get()))
            collectFields(*inner, fields);
        else if (child->isShown() && !child->touch.empty())
            std::erase_if(fields, [&](auto* under) { return covers(*child, *under); });
    }
}

}  // namespace

// The editor is never a window of its own: the field draws it and hands it its events.
TextField::TextField(const Options& options)
    : Box(options.size, options.at, anchor::Center), editor_(std::make_unique<QLineEdit>())
{
    editor_->setFrame(false);
    editor_->resize(qRound(options.size.width), qRound(options.size.height));
    // The scale is 1 because the editor is laid out in the field's own units; the pixel density
    // comes in only when it is painted.
    editor_->setFont(toQt(options.font, 1));
    editor_->setAlignment(options.align == Align::Left     ? Qt::AlignLeft
                          : options.align == Align::Center ? Qt::AlignHCenter
                                                           : Qt::AlignRight);
    // A clear base lets whatever lies behind the field show through.
    setPaletteColor(*editor_, QPalette::Base, palette::clear);
    setPaletteColor(*editor_, QPalette::Highlight, palette::gold);
    setPaletteColor(*editor_, QPalette::HighlightedText, palette::black);
    setPaletteColor(*editor_, QPalette::PlaceholderText, options.placeholderColor);
    setColor(options.color);
    setPlaceholder(options.placeholder);
    setInputType(options.inputType);
    setSecure(options.isSecure);
    touch.listen(lifetime(), [this](const Touch& step) { return follow(step); });
}

// Defined here because the header only declares `QLineEdit`, and deleting the editor needs the
// whole type.
TextField::~TextField() = default;

std::string TextField::text() const
{
    return editor_->text().toStdString();
}

std::string TextField::shownText() const
{
    // `displayText` is already masked for a secure entry, so the real text doesn't leak out here.
    return (editor_->text().isEmpty() ? editor_->placeholderText() : editor_->displayText()).toStdString();
}

void TextField::setText(const std::string& text)
{
    invalidate();
    editor_->setText(toQt(text));
}

void TextField::setPlaceholder(const std::string& placeholder)
{
    invalidate();
    editor_->setPlaceholderText(toQt(placeholder));
}

void TextField::setColor(Color color)
{
    invalidate();
    setPaletteColor(*editor_, QPalette::Text, color);
}

void TextField::setSecure(bool secure)
{
    invalidate();
    editor_->setEchoMode(secure ? QLineEdit::Password : QLineEdit::Normal);
}

void TextField::setInputType(InputType type)
{
    const auto [hints, pattern] = ruleFor(type);
    // Just the exclusive hints are replaced; others, such as those the editor sets for a password,
    // survive a change of type.
    editor_->setInputMethodHints((editor_->inputMethodHints() & ~Qt::ImhExclusiveInputMask) | hints);
    editor_->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), editor_.get()));
}

void TextField::focus()
{
    runtime().input().setKeyboardFocus(this);
}

bool TextField::hasFocus() const
{
    return runtime().input().keyboardFocus() == this;
}

void TextField::focusChanged(bool focused)
{
    invalidate();
    // With this reason the editor keeps its cursor and selection, where a tab reason would make it
    // select everything.
    QFocusEvent event(focused ? QEvent::FocusIn : QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(editor_.get(), &event);
    userInput.emit(focused ? EditPhase::Began : EditPhase::Ended);
}

/// Steps through the fields of the nearest group that holds more than this one.
void TextField::focusNext(bool backwards)
{
    std::vector<TextField*> fields;
    // Climbs until a group holds at least two reachable fields; if none does, the outermost
    // group's result is used.
    for (const Group* group = parent(); group && fields.size() < 2; group = group->parent()) {
        fields.clear();
        collectFields(*group, fields);
    }
    const auto self = std::ranges::find(fields, this);
    // A field that is itself hidden or covered isn't in the list, and the focus stays where it is.
    if (self == fields.end())
        return;
    const auto index = static_cast<std::size_t>(self - fields.begin());
    // Going back adds size - 1 rather than subtracting 1, which keeps the unsigned index from
    // wrapping: of 3 fields, 0 leads to (0 + 2) % 3 = 2.
    fields[(index + (backwards ? fields.size() - 1 : 1)) % fields.size()]->focus();
}

void TextField::edit(const std::function<void(QLineEdit&)>& action)
{
    runtime().handle([&] {
        const QString before = editor_->text();
        invalidate();
        action(*editor_);
        // An action that only moves the cursor or the selection reports nothing.
        if (editor_->text() != before)
            userInput.emit(EditPhase::Editing);
    });
}

void TextField::type(const std::string& text)
{
    edit([&](QLineEdit& editor) {
        // One at a time, so that a refused character does not take the others with it.
        for (const char32_t character : toQt(text).toUcs4())
            editor.insert(QString::fromUcs4(&character, 1));
    });
}

void TextField::pressBackspace()
{
    // Removes the selection if there is one, else the character before the cursor.
    edit(&QLineEdit::backspace);
}

void TextField::pressReturn()
{
    runtime().handle([this] { userInput.emit(EditPhase::Submitted); });
}

Rect TextField::cursorOnStage() const
{
    const QRect cursor = editor_->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return {toStage(bounds().corner() + Point{cursor.x(), cursor.y()}), {cursor.width(), cursor.height()}};
}

bool TextField::follow(const Touch& step)
{
    // The editor's origin is the corner of the field's bounds, so that corner is taken off first.
    const auto placeOf = [this](Point onStage) {
        const Point inEditor = toLocal(onStage) - bounds().corner();
        return editor_->cursorPositionAt(QPointF(inEditor.x, inEditor.y).toPoint());
    };
    if (step.finished())
        return true;

    focus();
    invalidate();
    // The first step sets the cursor, and later ones extend the selection from there. A negative
    // count goes backwards: from 5 to 2 is -3.
    if (step.began())
        editor_->setCursorPosition(placeOf(step.position));
    else
        editor_->cursorForward(true, placeOf(step.position) - editor_->cursorPosition());
    return true;
}

void TextField::paint(QPainter& painter) const
{
    const double scale = rasterScale(painter);
    QImage image = blankImage(size(), scale);
    if (image.isNull())
        return;
    // The box may have been resized since the last painting, and the editor has to follow.
    editor_->resize(qRound(size().width), qRound(size().height));
    // The ratio makes the editor draw in points on an image of device pixels; it goes back to 1
    // before the image is drawn into the field's bounds.
    image.setDevicePixelRatio(scale);
    editor_->render(&image, {}, {}, QWidget::DrawChildren);
    image.setDevicePixelRatio(1);
    blit(painter, image, bounds());
}

}  // namespace engine
