#pragma once

#include "site/result.h"

#include <QImage>
#include <QStringList>
#include <QTextCursor>

class QTextDocument;

namespace editor {

// Pictures that come with a paste: the clipboard's own picture (a screenshot, a copied image)
// and the pictures of pasted HTML given as data: addresses or as files on this computer. Each
// is checked and scaled like a picture of the picture dialog and held by the document, so the
// export writes it as a "tavo_img" file of the site when the region is put on the page.

// What became of the pictures of one paste.
struct PastedPictures {
    // The names the document holds the taken-in pictures without alternate text under, in
    // order: the person is asked to describe them.
    QStringList undescribed;
    int leftOut = 0; // pictures that could not be read and were not pasted
};

// Ctrl+V of a picture: inserted at the cursor (replacing its selection) as one undo step.
site::Result PastePicture(QTextCursor cursor, const QImage& picture,
                          PastedPictures* pasted = nullptr);

// In pasted (a document made of pasted HTML), every picture given as a data: address or as a
// local file other than the working folder's own "tavo_img" files becomes a picture held by
// target; one that cannot be read is removed. Pictures on the web stay as they are.
PastedPictures TakeInPastedPictures(QTextDocument& pasted, QTextDocument& target,
                                    const QString& workDir);

// The picture's bytes from a data: address ("data:image/png;base64,..."); empty when it is
// none.
QByteArray DataAddressBytes(const QString& address);

// The alternate text of every picture doc holds under name that has none yet (the answer to
// the question that follows a paste), as part of the paste's undo step.
void SetPictureAltText(QTextDocument& doc, const QString& name, const QString& altText);

} // namespace editor
