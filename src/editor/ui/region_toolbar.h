#pragma once

#include "editor/richtext/toolbar_conversions.h"
#include "editor/ui/toolbar_icons.h"

#include <QColor>
#include <QWidget>
#include <array>
#include <optional>

class ImageButton;
class QComboBox;
class RichTextEdit;
namespace editor {
class RichTextStyleSheet;
}
class Shell;

// The formatting toolbar above the region editor's text (on Panel24): the font-name box
// (ComboBox5), the size box (ComboBox6) and the picture buttons Image4_ ... Image21_. Every
// button converts the styles of the selection, or of the caret when nothing is selected,
// through the style sheet's find-or-add; the buttons that are on show their pressed picture
// and follow the text under the caret.
class RegionToolbar : public QWidget {
    Q_OBJECT
public:
    RegionToolbar(Shell& shell, RichTextEdit& editor, editor::RichTextStyleSheet& sheet,
                  QWidget* parent);

    // A region was opened: the font names are read again and the buttons follow its caret.
    void RegionOpened();

    const editor::ToolbarState& state() const { return state_; }
    ImageButton* button(ToolbarIcon icon) const { return buttons_[std::size_t(icon)]; }
    QComboBox* fontNameBox() const { return fontName_; }
    QComboBox* fontSizeBox() const { return fontSize_; }

signals:
    void addLinkClicked();
    void addImageClicked();

private:
    void makeButtons(Shell& shell);
    void click(ToolbarIcon icon);
    void toggle(bool editor::ToolbarState::*field, editor::TextConversion code);
    void toggleList(bool editor::ToolbarState::*field);
    void align(int alignment);
    void chooseTextColour();
    void chooseBackgroundColour();
    void convert(editor::TextConversion code, const editor::ConversionValues& values = {});
    void applyFontName();
    void applyFontSize(const QString& text, bool chosen);
    void followCaret();
    // Whether a button shows its pressed picture; none for the buttons that have no state.
    std::optional<bool> pressed(ToolbarIcon icon) const;
    void showStates();

    RichTextEdit& editor_;
    editor::RichTextStyleSheet& sheet_;
    editor::ToolbarState state_;
    QColor lastColour_ = Qt::black;
    QComboBox* fontName_;
    QComboBox* fontSize_;
    std::array<ImageButton*, 18> buttons_{};
};
