#pragma once

#include "editor/editor_hyper_links.h"
#include "editor/picture_insertion.h"

#include <QObject>
#include <optional>

class DialogCard;
class ImageButton;
class LinkDialog;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QThread;
class RichTextEdit;
class Shell;

// The picture dialog "Choose An Image" (Panel30): a picture from the computer (with
// "Browse") or from the web, its alignment and alternate text, and "Hyperlink this image",
// which lays the link dialog over it. OK brings the picture into the working folder away from
// the window's thread, so a slow download never freezes it, then inserts it at the caret; a
// picture that cannot be loaded is reported and the dialog stays open.
class PictureDialog : public QObject {
    Q_OBJECT
public:
    PictureDialog(Shell& shell, RichTextEdit& editor, editor::EditorHyperLinks& links,
                  LinkDialog& linkDialog);
    // A picture still loading is waited for: no thread outlives the window.
    ~PictureDialog() override;

    // "Add an Image": from the computer, no alignment, the fields empty.
    void Open();
    DialogCard* card() const { return panel_; }
    // OK has been pressed and the picture is still being fetched.
    bool loading() const { return loader_ != nullptr; }

signals:
    // A picture was inserted and the dialog closed.
    void inserted();

private:
    void buildFields();
    void browse();
    void hyperlinkTicked(bool ticked);
    editor::PictureChoice choice() const;
    void confirm();
    void loaded(const site::Result& result, const editor::LoadedPicture& picture,
                const editor::PictureChoice& choice);
    void cancel();
    void showLoading(bool on);

    Shell& shell_;
    RichTextEdit& editor_;
    editor::EditorHyperLinks& links_;
    LinkDialog& linkDialog_;
    DialogCard* panel_;
    QRadioButton* computerOption_;
    QLineEdit* file_;
    ImageButton* browse_;
    QRadioButton* webOption_;
    QLineEdit* address_;
    QComboBox* alignment_;
    QLineEdit* altText_;
    QCheckBox* hyperlink_;
    QLabel* loadingNote_;
    // The target "Hyperlink this image" chose for the next picture.
    std::optional<editor::TEditorHyperLink> pictureLink_;
    QThread* loader_ = nullptr;
    // Counts the openings: a picture that finishes loading after its dialog was cancelled
    // (and perhaps opened again) is not inserted.
    int opening_ = 0;
};
