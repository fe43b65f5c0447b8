/*
 * Derives the bare, address-safe name that a brought-in picture takes in the working folder, from
 * a file path or a web address.
 */
#include "editor/picture_local_name.h"

#include "editor/picture_files.h"
#include "editor/web_address.h"

#include <QStringList>
#include <QUrl>

namespace editor {

namespace {

bool isPictureExtension(const QString& extension) {
    static const QStringList known{QStringLiteral("bmp"), QStringLiteral("jpg"),
                                   QStringLiteral("jpeg"), QStringLiteral("png"),
                                   QStringLiteral("gif")};
    return known.contains(extension.toLower());
}

QString lastPathPart(const QString& path) {
    // Both separators are checked, so C:\pics\a.png gives a.png on any platform; with neither
    // present, slash is -1 and the whole path is kept.
    const qsizetype slash =
        qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(slash + 1);
}

} // namespace

QString SafePictureName(const QString& source, bool fromWeb) {
    QString name = fromWeb ? lastPathPart(QUrl(WithWebScheme(source)).path(QUrl::FullyDecoded))
                           : lastPathPart(source);
    // Characters that would make the name mean something else in a page's src go too.
    static const QString unsafe = QStringLiteral("#?%\"<>&");
    for (QChar& c : name)
        if (c.isSpace() || c.category() == QChar::Other_Control || unsafe.contains(c))
            c = QLatin1Char('_');
    // One replace pass turns "..." into "..", so it repeats until no pair is left.
    while (name.contains(QLatin1String("..")))
        name.replace(QLatin1String(".."), QLatin1String("."));
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    // Only the text after the last dot is tested, so photo.php becomes photo while photo.JPG keeps
    // its extension.
    if (const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        dot >= 0 && !isPictureExtension(name.mid(dot + 1)))
        name.truncate(dot);
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    // For example, tavo_img3.jpg becomes picture_tavo_img3.jpg.
    if (IsPictureFileName(name))
        name.prepend(QStringLiteral("picture_"));
    return name;
}

} // namespace editor
