#pragma once

#include <QPixmap>

// The small pictures laid over the formatting buttons, drawn in the interface's text colour.
enum class ToolbarIcon {
    Link,
    Image,
    Bold,
    Italic,
    Underline,
    Strikeout,
    Subscript,
    Superscript,
    NumberList,
    BulletList,
    ReduceIndent,
    IncreaseIndent,
    TextColor,
    BackgroundColor,
    AlignLeft,
    AlignCenter,
    AlignRight,
    Justify,
};

// An icon of 16 x 16 pixels with a transparent background.
QPixmap ToolbarIconPicture(ToolbarIcon icon);
