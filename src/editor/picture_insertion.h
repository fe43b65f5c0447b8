#pragma once

#include "editor/editor_hyper_links.h"
#include "editor/picture_alignment.h"
#include "editor/picture_reading.h"
#include "site/folders.h"
#include "site/result.h"

#include <QImage>
#include <QString>
#include <QTextCursor>

namespace editor {

// The picture dialog's work without the dialog: the picture is brought into the working
// folder, read, scaled down when it is large, and inserted at the caret.

// What the picture dialog holds when OK is pressed.
struct PictureChoice {
    QString source; // a file path ("from my computer") or an address ("from the web")
    bool fromWeb = false;
    QString altText;
    PictureAlignment alignment = PictureAlignment::None;
};

// A picture ready to be inserted: its file in the working folder, and when it was larger than
// MaxPictureSide, the scaled-down picture that stands in for it.
struct LoadedPicture {
    QString fileName; // the local name in WorkDir
    QSize size;       // as it is shown and exported
    QImage scaled;    // null when the file is shown as it is
};

// Copies or downloads the picture into WorkDir under its safe name and reads it. Fails with
// "The picture could not be loaded: <why>." and then inserts nothing.
site::Result LoadPicture(const PictureChoice& choice, const site::Folders& folders,
                         LoadedPicture* loaded);

// Inserts the loaded picture at the cursor (replacing its selection) as one undo step, with
// the choice's alternate text and alignment. With link, the picture becomes a link: a new
// entry of links, whose tag it carries. Fails when the link table is full.
site::Result InsertPicture(QTextCursor cursor, const LoadedPicture& picture,
                           const PictureChoice& choice, EditorHyperLinks* links = nullptr,
                           const TEditorHyperLink* link = nullptr);

// The picture dialog's OK: LoadPicture, then InsertPicture.
site::Result InsertPictureChoice(QTextCursor cursor, const PictureChoice& choice,
                                 const site::Folders& folders, EditorHyperLinks* links = nullptr,
                                 const TEditorHyperLink* link = nullptr);

} // namespace editor
