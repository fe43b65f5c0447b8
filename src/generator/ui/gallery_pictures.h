#pragma once

#include <QPixmap>

// The gallery's own small picture, drawn in the window's colours: the 50 x 50 green tick of
// the hover and the selection.
QPixmap GalleryTickPicture();
