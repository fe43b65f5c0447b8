/*
 * Builds the formatting strip above the region editor and keeps it in step with the text: a
 * font-name box, an editable size box and the eighteen picture buttons laid out from the Buttons
 * table. A button click, a Ctrl+B/I/U from the editor or a choice in a box first changes state_,
 * then converts the selection's styles, or the typing format at the caret, through the style
 * sheet's find-or-add. showStates then repaints the on/off pictures from state_. The other way,
 * followCaret reads state_ and the caret's font back from the text whenever the caret or its
 * format moves, with the boxes' signals blocked so that reading never writes. The font list stays
 * empty until RegionOpened fills it.
 */
#include "editor/ui/region_toolbar.h"

#include "editor/richtext/edit_step.h"
#include "editor/richtext/item_tags.h"
#include "editor/richtext/rich_text_style_sheet.h"
#include "editor/richtext/toolbar_caret_state.h"
#include "editor/richtext/toolbar_lists.h"
#include "editor/ui/rich_text_edit.h"
#include "ui/accessible_controls.h"
#include "ui/component_names.h"
#include "ui/image_button.h"
#include "ui/shell.h"
#include "ui/shell_palette.h"

#include <QAbstractItemView>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

namespace {

// Where the controls sit: one row, 9 pixels below the strip's top.
constexpr int RowTop = 9;
// The controls are 22 pixels high at RowTop 9, so 9 + 22 = 31 and the 40-pixel strip leaves 9
// pixels below them as well.
constexpr int StripHeight = 40;
// The picture set of the formatting buttons (24 x 22).
constexpr int ButtonSet = 24;

// One button: its picture, its component name, its tooltip and its left edge in pixels. Every
// button shares RowTop and a 24 x 22 size.
struct ButtonPlace {
    ToolbarIcon icon;
    QString name;
    const char* hint;
    int left;
};

// The buttons from left to right. makeButtons builds them in this order and showStates walks it,
// and each one is stored in buttons_ at its icon's number, so a second entry for one icon would
// overwrite the first one's slot. Buttons in a group sit 24 pixels apart. The larger steps leave
// gaps between groups, as from 184 to 216: 184 + 24 = 208, which leaves 8 pixels.
const std::array<ButtonPlace, 18> Buttons = {{
    {ToolbarIcon::Link, component::Image4_, "Add a Link", 158},
    {ToolbarIcon::Image, component::Image5_, "Add an Image", 184},
    {ToolbarIcon::Bold, component::Image6_, "Bold Text", 216},
    {ToolbarIcon::Italic, component::Image7_, "Italic Text", 240},
    {ToolbarIcon::Underline, component::Image8_, "Underline Text", 264},
    {ToolbarIcon::Strikeout, component::Image9_, "Strikeout Text", 288},
    {ToolbarIcon::Subscript, component::Image10_, "Subscript Text", 312},
    {ToolbarIcon::Superscript, component::Image11_, "Superscript Text", 336},
    {ToolbarIcon::NumberList, component::Image12_, "Number List", 370},
    {ToolbarIcon::BulletList, component::Image13_, "Bullet List", 394},
    {ToolbarIcon::ReduceIndent, component::Image14_, "Reduce Indentation", 423},
    {ToolbarIcon::IncreaseIndent, component::Image15_, "Increase Indentation", 445},
    {ToolbarIcon::TextColor, component::Image16_, "Change Text Color", 475},
    {ToolbarIcon::BackgroundColor, component::Image17_, "Change Text Background Color", 499},
    {ToolbarIcon::AlignLeft, component::Image18_, "Align Left", 529},
    {ToolbarIcon::AlignCenter, component::Image19_, "Align Center", 553},
    {ToolbarIcon::AlignRight, component::Image20_, "Align Right", 577},
    {ToolbarIcon::Justify, component::Image21_, "Justify", 601},
}};

// The sizes offered in the size box's list. Any other size of up to four digits can still be
// typed, since the validator allows it.
const QStringList FontSizes = {
    QStringLiteral("8"),  QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("11"),
    QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18"),
    QStringLiteral("20"), QStringLiteral("22"), QStringLiteral("24"), QStringLiteral("26"),
    QStringLiteral("28"), QStringLiteral("36"), QStringLiteral("48"), QStringLiteral("72")};

// The alignment each alignment button sets (0 left, 1 right, 2 center, 3 justify).
int alignmentOf(ToolbarIcon icon) {
    switch (icon) {
    case ToolbarIcon::AlignRight:
        return 1;
    case ToolbarIcon::AlignCenter:
        return 2;
    case ToolbarIcon::Justify:
        return 3;
    // AlignLeft and every icon that is not an alignment land here, so pressed tests isAlignment
    // before it compares.
    default:
        return 0;
    }
}

// Relies on the alignment icons being consecutive in ToolbarIcon, with AlignLeft first and Justify
// last.
bool isAlignment(ToolbarIcon icon) {
    return icon >= ToolbarIcon::AlignLeft && icon <= ToolbarIcon::Justify;
}

// The state field a toggle button shows; null for the other buttons.
bool editor::ToolbarState::*fieldOf(ToolbarIcon icon) {
    switch (icon) {
    case ToolbarIcon::Bold:
        return &editor::ToolbarState::Bold;
    case ToolbarIcon::Italic:
        return &editor::ToolbarState::Italic;
    case ToolbarIcon::Underline:
        return &editor::ToolbarState::Underline;
    case ToolbarIcon::Strikeout:
        return &editor::ToolbarState::Strikeout;
    case ToolbarIcon::Subscript:
        return &editor::ToolbarState::Subscript;
    case ToolbarIcon::Superscript:
        return &editor::ToolbarState::Superscript;
    case ToolbarIcon::NumberList:
        return &editor::ToolbarState::NumberList;
    case ToolbarIcon::BulletList:
        return &editor::ToolbarState::BulletList;
    default:
        return nullptr;
    }
}

} // namespace

// The strip takes its parent's width, so parent must not be null. The boxes, the buttons and the
// wiring to the editor follow.
RegionToolbar::RegionToolbar(Shell& shell, RichTextEdit& editor, editor::RichTextStyleSheet& sheet,
                             QWidget* parent)
    : QWidget(parent), editor_(editor), sheet_(sheet), fontName_(new QComboBox(this)),
      fontSize_(new QComboBox(this)) {
    setObjectName(component::Panel24);
    // A plain QWidget paints a style-sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#Panel24 { background: %1; border-radius: 4px; }")
                      .arg(ShellPalette::Toolbar.name()));
    resize(parent->width(), StripHeight);

    fontName_->setObjectName(component::ComboBox5);
    fontName_->setAccessibleName(QStringLiteral("Font"));
    fontName_->setToolTip(QStringLiteral("Font"));
    fontName_->setGeometry(16, RowTop, 88, 22);
    // The box is narrow; its list is wide enough for whole font names.
    fontName_->view()->setMinimumWidth(220);
    fontSize_->setObjectName(component::ComboBox6);
    fontSize_->setAccessibleName(QStringLiteral("Font size"));
    fontSize_->setToolTip(QStringLiteral("Font size"));
    // The box is editable so that any size can be typed. NoInsert keeps typed sizes out of the
    // list.
    fontSize_->setEditable(true);
    fontSize_->setInsertPolicy(QComboBox::NoInsert);
    fontSize_->addItems(FontSizes);
    // Each keystroke is a size of its own: no completion turns "1" into "10".
    fontSize_->setCompleter(nullptr);
    // Only digits are accepted, at most four. An empty text also passes, and applyFontSize ignores
    // any text that FontSizeFromBox turns down.
    fontSize_->lineEdit()->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,4}")), fontSize_));
    fontSize_->setGeometry(107, RowTop, 48, 22);
    // Index changes that the code itself makes (refilling, following the caret) happen with this
    // box's signals blocked, so only the user's choices apply a font.
    connect(fontName_, &QComboBox::currentIndexChanged, this, &RegionToolbar::applyFontName);
    // Each keystroke applies the text typed so far. Typing 14 first applies the size for "1", if
    // FontSizeFromBox accepts it, and then 14.
    connect(fontSize_, &QComboBox::editTextChanged, this,
            [this](const QString& text) { applyFontSize(text, false); });
    // A size picked from the list, or confirmed with Enter, also sends the keyboard back to the
    // text.
    connect(fontSize_, &QComboBox::activated, this,
            [this] { applyFontSize(fontSize_->currentText(), true); });
    makeButtons(shell);

    // Caret moves and format changes at the same spot both refresh the buttons and boxes.
    connect(&editor_, &QTextEdit::cursorPositionChanged, this, &RegionToolbar::followCaret);
    connect(&editor_, &QTextEdit::currentCharFormatChanged, this, &RegionToolbar::followCaret);
    connect(&editor_, &RichTextEdit::formattingKey, this, [this](int key) {
        click(key == Qt::Key_B   ? ToolbarIcon::Bold
              : key == Qt::Key_I ? ToolbarIcon::Italic
                                 : ToolbarIcon::Underline);
    });
}

// Each button carries a 16 x 16 picture centred on its 24 x 22 face: 4 + 16 + 4 across and 3 + 16
// + 3 down.
void RegionToolbar::makeButtons(Shell& shell) {
    for (const ButtonPlace& place : Buttons) {
        ImageButton* b =
            shell.MakeButton(this, place.name, ButtonSet, ImageButton::ReleaseTo::Hover);
        b->setToolTip(QLatin1String(place.hint));
        b->setGeometry(place.left, RowTop, 24, 22);
        auto* icon = new QLabel(b);
        icon->setPixmap(ToolbarIconPicture(place.icon));
        icon->setGeometry(4, 3, 16, 16);
        b->addPart(icon);
        // The icon is copied, so the lambdas do not refer to the loop's entry.
        const ToolbarIcon kind = place.icon;
        // A button that is on keeps its pressed picture under the pointer.
        if (pressed(kind))
            b->setGuard([this, kind] { return pressed(kind).value_or(false); });
        connect(b, &ImageButton::clicked, this, [this, kind] { click(kind); });
        // The icon's number is the index, so every ToolbarIcon value must be below the array's 18
        // slots.
        buttons_[std::size_t(kind)] = b;
    }
}

void RegionToolbar::RegionOpened() {
    {
        // Refilling the list changes its current index. With the signal blocked, that change
        // applies no font to the text.
        const QSignalBlocker quiet(fontName_);
        fontName_->clear();
        fontName_->addItems(QFontDatabase::families());
    }
    // Selects the caret's font in the list that was just filled, and shows the buttons' states.
    followCaret();
}

// Link and Image only emit their signals and return, which skips the repaint and the return of
// focus. Every other button changes state_, converts the text and repaints.
void RegionToolbar::click(ToolbarIcon icon) {
    switch (icon) {
    case ToolbarIcon::Link:
        emit addLinkClicked();
        return;
    case ToolbarIcon::Image:
        emit addImageClicked();
        return;
    case ToolbarIcon::Bold:
        toggle(&editor::ToolbarState::Bold, editor::TextConversion::Bold);
        break;
    case ToolbarIcon::Italic:
        toggle(&editor::ToolbarState::Italic, editor::TextConversion::Italic);
        break;
    case ToolbarIcon::Underline:
        toggle(&editor::ToolbarState::Underline, editor::TextConversion::Underline);
        break;
    case ToolbarIcon::Strikeout:
        toggle(&editor::ToolbarState::Strikeout, editor::TextConversion::Strikeout);
        break;
    case ToolbarIcon::Subscript:
        // The toggle sets state_ first. Both buttons share one conversion, which reads from state_
        // what is now on.
        editor::ToggleSubscript(state_);
        convert(editor::TextConversion::SubSuperscript);
        break;
    case ToolbarIcon::Superscript:
        editor::ToggleSuperscript(state_);
        convert(editor::TextConversion::SubSuperscript);
        break;
    case ToolbarIcon::NumberList:
    case ToolbarIcon::BulletList:
        toggleList(fieldOf(icon));
        break;
    case ToolbarIcon::ReduceIndent:
    case ToolbarIcon::IncreaseIndent:
        // Indentation acts on whole paragraphs, so it goes straight to the paragraph conversion,
        // with a selection or without one.
        editor::ApplyParaConversion(editor_.textCursor(), sheet_,
                                    icon == ToolbarIcon::IncreaseIndent
                                        ? editor::ParaConversion::IncreaseIndent
                                        : editor::ParaConversion::ReduceIndent,
                                    state_);
        break;
    case ToolbarIcon::TextColor:
        chooseTextColour();
        break;
    case ToolbarIcon::BackgroundColor:
        chooseBackgroundColour();
        break;
    case ToolbarIcon::AlignLeft:
    case ToolbarIcon::AlignCenter:
    case ToolbarIcon::AlignRight:
    case ToolbarIcon::Justify:
        align(alignmentOf(icon));
        break;
    }
    showStates();
    // The keyboard goes back to the text, so typing goes on where it was.
    editor_.setFocus();
}

// The field is flipped before the conversion because convert reads the new value from state_.
void RegionToolbar::toggle(bool editor::ToolbarState::*field, editor::TextConversion code) {
    state_.*field = !(state_.*field);
    convert(code);
}

// The field that was passed decides the style. Turning a list on applies the number or bullet
// style to the cursor's paragraphs; turning it off removes lists there.
void RegionToolbar::toggleList(bool editor::ToolbarState::*field) {
    state_.*field = !(state_.*field);
    const QTextCursor cursor = editor_.textCursor();
    if (!(state_.*field))
        editor::RemoveLists(cursor);
    else
        editor::ApplyList(cursor, sheet_,
                          field == &editor::ToolbarState::NumberList ? editor::NumberListStyle()
                                                                     : editor::BulletListStyle());
}

// The alignment is stored first, since the paragraph conversion reads it from state_.
void RegionToolbar::align(int alignment) {
    state_.Alignment = alignment;
    editor::ApplyParaConversion(editor_.textCursor(), sheet_, editor::ParaConversion::Alignment,
                                state_);
}

// The dialog opens on the last colour chosen, black at first. Cancel gives an invalid colour, and
// then nothing changes.
void RegionToolbar::chooseTextColour() {
    const QColor chosen =
        QColorDialog::getColor(lastColour_, window(), QStringLiteral("Text Color"));
    if (!chosen.isValid())
        return;
    lastColour_ = chosen;
    editor::ConversionValues values;
    values.colour = chosen;
    convert(editor::TextConversion::TextColor, values);
}

void RegionToolbar::chooseBackgroundColour() {
    QMessageBox question(QMessageBox::Question, QStringLiteral("Text Background"),
                         QStringLiteral("Make the selected text background transparent?\n"
                                        "(YES - make transparent; NO - choose color)"),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, window());
    const int answer = question.exec();
    editor::ConversionValues values; // an invalid colour: transparent
    // "No" asks for a colour, starting from the caret's background. A text without a background
    // brush starts at white.
    if (answer == QMessageBox::No) {
        const QBrush behind = editor_.textCursor().charFormat().background();
        const QColor start = behind.style() == Qt::NoBrush ? QColor(Qt::white) : behind.color();
        values.colour = QColorDialog::getColor(start, window(), QStringLiteral("Text Background"));
        if (!values.colour.isValid())
            return;
    } else if (answer != QMessageBox::Yes) {
        return;
    }
    convert(editor::TextConversion::BackgroundColor, values);
}

// With a selection, the conversion rewrites the styles of the selected text. Without one, only the
// typing format at the caret changes.
void RegionToolbar::convert(editor::TextConversion code, const editor::ConversionValues& values) {
    const QTextCursor cursor = editor_.textCursor();
    if (cursor.hasSelection()) {
        editor::ApplyTextConversion(cursor, sheet_, code, state_, values);
        return;
    }
    // At the caret the conversion sets what the next typed text gets.
    const QTextCharFormat converted = editor::ConvertTextStyle(
        editor::WithoutItemTag(editor::TypingFormat(cursor)), code, state_, values);
    // The converted format is found in the style sheet, or added to it, and the sheet's own copy
    // becomes the caret's format.
    editor_.setCurrentCharFormat(
        sheet_.TextStyles().at(std::size_t(sheet_.FindOrAddTextStyle(converted))).format);
}

void RegionToolbar::applyFontName() {
    // An index below 0 means that no font is chosen, as in an empty list.
    if (fontName_->currentIndex() < 0)
        return;
    editor::ConversionValues values;
    values.fontName = fontName_->currentText();
    convert(editor::TextConversion::FontName, values);
    editor_.setFocus();
}

void RegionToolbar::applyFontSize(const QString& text, bool chosen) {
    const std::optional<int> size = editor::FontSizeFromBox(text);
    // A text that FontSizeFromBox gives no size for leaves the text unchanged.
    if (!size)
        return;
    editor::ConversionValues values;
    values.fontSize = *size;
    convert(editor::TextConversion::FontSize, values);
    // Typed sizes keep the keyboard in the box, so "14" is typed as two digits.
    if (chosen)
        editor_.setFocus();
}

void RegionToolbar::followCaret() {
    state_ = editor::ToolbarStateAt(editor_.textCursor(), state_);
    const QTextCharFormat format = editor_.textCursor().charFormat();
    // What the text sets, the document's font for the rest; a font this computer lacks shows
    // as the one that stands in for it.
    const QFont font = format.font().resolve(editor_.document()->defaultFont());
    const QString family = QFontInfo(font).family();
    const qreal points = font.pointSizeF();
    {
        const QSignalBlocker quietName(fontName_);
        // findText gives -1 when the family is not in the list, as before RegionOpened has filled
        // it, and the box then shows no font.
        fontName_->setCurrentIndex(fontName_->findText(family));
        const QSignalBlocker quietSize(fontSize_);
        // A font sized in pixels has a pointSizeF of -1, so the box is emptied. A size of 11.6
        // points shows as 12.
        fontSize_->setEditText(points > 0 ? QString::number(qRound(points)) : QString());
    }
    showStates();
}

std::optional<bool> RegionToolbar::pressed(ToolbarIcon icon) const {
    // Toggle buttons report their field, and alignment buttons whether their alignment is the
    // stored one. The other buttons have no state, except Link.
    if (bool editor::ToolbarState::*field = fieldOf(icon))
        return state_.*field;
    if (isAlignment(icon))
        return state_.Alignment == alignmentOf(icon);
    // "Add a Link" is pressed while the caret is on a link.
    if (icon == ToolbarIcon::Link)
        return editor_.textCursor().charFormat().isAnchor();
    return std::nullopt;
}

void RegionToolbar::showStates() {
    for (const ButtonPlace& place : Buttons) {
        ImageButton* b = buttons_[std::size_t(place.icon)];
        const std::optional<bool> on = pressed(place.icon);
        // Buttons without a state keep whatever picture they have.
        if (!on)
            continue;
        SetAccessibleChecked(b, *on);
        // A button that goes off while under the pointer keeps its hover look. Only the others
        // return to normal.
        if (*on)
            b->showPressed();
        else if (!b->underMouse())
            b->showNormal();
    }
}
