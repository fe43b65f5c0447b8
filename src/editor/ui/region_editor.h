#pragma once

#include "editor/editor_hyper_links.h"
#include "editor/region_editing.h"
#include "editor/richtext/rich_text_style_sheet.h"

#include <QObject>
#include <QTimer>

class DialogCard;
class FittedPictures;
class QLabel;
class QPlainTextEdit;
class QWidget;
class RichTextEdit;
class SpellingLanguageBox;
class LinkDialog;
class PictureDialog;
class RegionToolbar;
class Shell;

// The region editor on the overlay (the card Image107): a region of the editing copy edited
// as formatted text with the formatting toolbar, the link and the picture dialog or, through
// the mode link Label160, as its HTML (Memo3). OK writes it back into the editing copy with
// the targets of its links; Cancel closes it and writes nothing. Escape and the close box
// close it at once when nothing was changed, and otherwise ask whether to keep editing or to
// discard the changes.
class RegionEditor : public QObject {
    Q_OBJECT
public:
    explicit RegionEditor(Shell& shell);

    // Opens region n of the editing copy in WYSIWYG mode.
    void Open(int n);
    bool isOpen() const;
    // Escape and the close box.
    void AskToClose();
    // What OK does, whatever card lies over the editor: the region goes into the editing copy
    // and the editor closes. False, with the message shown, when it could not be written.
    bool TakeIntoPage();
    bool htmlMode() const;
    // Label160: switches between WYSIWYG and HTML mode.
    void SwitchMode();

    // Keeps the open region's content beside the editing copy now, if it changed since the
    // last keep (the autosave timer does this every few seconds).
    void KeepContent();
    QTimer* keepTimer() { return &keepTimer_; }

    DialogCard* card() const { return frame_; }
    // The question Escape asks when something was changed.
    DialogCard* discardQuestion() const { return discardQuestion_; }
    RichTextEdit* editor() const { return editor_; }
    QPlainTextEdit* memo() const { return memo_; }
    QLabel* modeLink() const { return modeLink_; }
    SpellingLanguageBox* languageBox() const { return languageBox_; }
    RegionToolbar* toolbar() const { return toolbar_; }
    LinkDialog* linkDialog() const { return linkDialog_; }
    PictureDialog* pictureDialog() const { return pictureDialog_; }
    const editor::EditorHyperLinks& links() const { return links_; }

signals:
    // OK wrote the region back; the overlay is closed.
    void written();
    // Cancel (or the close button) closed the editor.
    void cancelled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool confirm();
    void discard();
    // The editor has closed: its autosave stops and what it kept goes.
    void closed();
    void placeLanguageBox();
    // The region's HTML as it stands, in either mode.
    QString currentHtml();

    Shell& shell_;
    // The style sheet shared by every region opened, and the link table of the open region.
    editor::RichTextStyleSheet sheet_;
    editor::EditorHyperLinks links_;
    DialogCard* frame_;
    DialogCard* discardQuestion_;
    RichTextEdit* editor_;
    RegionToolbar* toolbar_;
    QPlainTextEdit* memo_;
    QLabel* modeLink_;
    SpellingLanguageBox* languageBox_ = nullptr;
    LinkDialog* linkDialog_;
    PictureDialog* pictureDialog_;
    int region_ = 0;
    // The picture files the exports of the open region have written.
    editor::WrittenPictures pictures_;
    // Shows pictures wider than the text at the text's width.
    FittedPictures* fittedPictures_;
    QTimer keepTimer_;
    bool changedSinceKeep_ = false;
    // Anything typed, formatted, linked or switched since the region was opened.
    bool changedSinceOpen_ = false;
};
