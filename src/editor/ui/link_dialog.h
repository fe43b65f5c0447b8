#pragma once

#include "editor/editor_hyper_links.h"
#include "editor/link_choice.h"

#include <QObject>

class DialogCard;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTextCharFormat;
class RichTextEdit;
namespace editor {
class RichTextStyleSheet;
}
class Shell;

// The link dialog "Choose A Link" (Panel25): a page of the site, an external address or an
// e-mail address as the target of the selected text, of the link under the caret or of the
// next picture. OK validates the choice and makes or changes the link; "Unlink" takes an
// existing link off its text.
class LinkDialog : public QObject {
    Q_OBJECT
public:
    LinkDialog(Shell& shell, RichTextEdit& editor, editor::RichTextStyleSheet& sheet,
               editor::EditorHyperLinks& links);

    // "Add a Link": the selection (or the caret) widened to whole links; the first link in it
    // is edited, or a new link is made.
    void OpenForSelection();
    // A Ctrl-click at position on a link item of format clicked: that link is edited.
    void OpenForClickedLink(int position, const QTextCharFormat& clicked);
    // "Hyperlink this image": the dialog chooses the target of the next picture.
    void OpenForPicture();

    // The slot of the link being edited, -1 for a new link (EditedLink).
    int editedLink() const { return editedLink_; }
    DialogCard* card() const { return panel_; }

signals:
    // The dialog opened for a picture was closed with OK and the picture link's target.
    void pictureLinkChosen(const editor::TEditorHyperLink& link);
    // ... or with Cancel.
    void pictureLinkCancelled();

private:
    void buildFields();
    void open();
    void fillPageBox();
    editor::LinkChoice choice() const;
    void show(const editor::LinkChoice& choice);
    QWidget* fieldOf(editor::LinkKind kind) const;
    void confirm();
    void unlink();
    void cancel();
    void close();
    bool eventFilter(QObject* watched, QEvent* event) override;

    Shell& shell_;
    RichTextEdit& editor_;
    editor::RichTextStyleSheet& sheet_;
    editor::EditorHyperLinks& links_;
    DialogCard* panel_;
    QButtonGroup* kinds_;
    QRadioButton* pageOption_;
    QComboBox* pageBox_;
    QRadioButton* addressOption_;
    QLineEdit* address_;
    QRadioButton* emailOption_;
    QLineEdit* email_;
    QCheckBox* newWindow_;
    QLabel* unlink_;
    int editedLink_ = -1;
    bool forPicture_ = false;
};
