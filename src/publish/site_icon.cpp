/*
 * Builds the site's icon as published files, plus the head links to them. The source is either the
 * picture the person chose, which ChooseSiteIcon crops to a centred square and keeps as a PNG in
 * the working folder, or the site's initials drawn as stroke letters on a rounded square in the
 * design's link colour. iconSource makes that choice once, and drawIcon renders any pixel size
 * from it. MakeSiteIcon packs three sizes into an ICO and adds separate PNGs and, for initials
 * only, an SVG. layInitials serves both the pixel and the SVG drawing, so letters sit in the same
 * place in every file.
 */
#include "publish/site_icon.h"

#include "publish/stroke_letters.h"
#include "site/text_file.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>

namespace publish {

namespace {

// A chosen picture is kept at most this many pixels on a side; a smaller one keeps its own size,
// since ChooseSiteIcon takes the lesser of the two.
constexpr int LargestPicture = 512;
// The images inside favicon.ico, in this order; MakeSiteIcon reuses the 32-pixel one as
// favicon-32x32.png.
constexpr int IcoSizes[] = {16, 32, 48};
// Used by DesignColour when no style sheet names a link colour.
const QColor FallbackColour(0x2f, 0x5d, 0x8a);

// The initials laid out in a square of side size: their lines in pixels and the pen width.
struct InitialsDrawing {
    QList<StrokeLine> lines;
    double penWidth = 0;
};

// Letters are first sized by height, 44% of the square, keeping the 4:6 stroke box; when the row
// would be wider than 60% of the square they are sized by width instead. For size 64 and two
// letters, letterUnits is 2.45, and a height of 28.16 gives a width of 18.77. Since 18.77 × 2.45 =
// 46 exceeds 38.4, width becomes 15.67 and height 23.51. Empty initials give no lines and a pen
// width of 0.
InitialsDrawing layInitials(const QString& initials, double size) {
    InitialsDrawing drawing;
    const int count = int(initials.size());
    if (count == 0)
        return drawing;
    // Each gap between letters is this share of a letter's width, so n letters span n + (n - 1) ×
    // 0.45 widths.
    const double gapShare = 0.45; // of a letter's width
    const double widest = 0.60 * size;
    const double letterUnits = count + (count - 1) * gapShare;
    double height = 0.44 * size;
    double width = height * StrokeLetterWidth / StrokeLetterHeight;
    if (width * letterUnits > widest) {
        width = widest / letterUnits;
        height = width * StrokeLetterHeight / StrokeLetterWidth;
    }
    const double scale = height / StrokeLetterHeight;
    // Centres the row across the square and the letters down it: in the example above, left is (64
    // - 38.4) / 2 = 12.8 and top is (64 - 23.51) / 2 ≈ 20.24.
    double left = (size - width * letterUnits) / 2;
    const double top = (size - height) / 2;
    for (const QChar c : initials) {
        // line is taken by value, so its points are moved into pixels in this copy before it is
        // stored.
        for (StrokeLine line : StrokeLetter(c)) {
            for (QPointF& point : line)
                point = QPointF(left + point.x() * scale, top + point.y() * scale);
            drawing.lines << line;
        }
        // Steps past one letter and one gap.
        left += width * (1 + gapShare);
    }
    // The pen grows with the square but is never thinner than 1.4: at 16 pixels, 0.085 × 16 = 1.36
    // becomes 1.4; at 64 it is 5.44.
    drawing.penWidth = std::max(1.4, 0.085 * size);
    return drawing;
}

bool isDark(const QColor& colour) {
    return 0.299 * colour.redF() + 0.587 * colour.greenF() + 0.114 * colour.blueF() < 0.62;
}

// White letters on a dark square and near-black on a light one, so the initials stand out from the
// fill.
QColor letterColour(const QColor& background) {
    return isDark(background) ? QColor(Qt::white) : QColor(0x22, 0x22, 0x22);
}

// Shared by the PNG and the SVG so their corners match: 14.08 for a 64-unit square.
double cornerRadius(double size) {
    return 0.22 * size;
}

// Starts fully transparent, so the corners outside the rounded square stay clear in the PNG and
// ICO.
QImage drawInitials(const QString& initials, const QColor& colour, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(0, 0, size, size), cornerRadius(size), cornerRadius(size));
    const InitialsDrawing drawing = layInitials(initials, size);
    painter.setPen(
        QPen(letterColour(colour), drawing.penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    for (const StrokeLine& line : drawing.lines)
        painter.drawPolyline(line.constData(), int(line.size()));
    return image;
}

QString number(double value) {
    return QString::number(value, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

// Draws the same layout as a 64-unit square in vector form. Each stroke line becomes "M x y L x y
// …", lines are joined by a space, and the final trailing space is trimmed.
QByteArray initialsSvg(const QString& initials, const QColor& colour) {
    constexpr double Size = 64;
    const InitialsDrawing drawing = layInitials(initials, Size);
    QString path;
    for (const StrokeLine& line : drawing.lines)
        for (qsizetype i = 0; i < line.size(); ++i)
            path +=
                QStringLiteral("%1%2 %3").arg(i == 0 ? QStringLiteral("M") : QStringLiteral(" L"),
                                              number(line.at(i).x()), number(line.at(i).y())) +
                (i + 1 == line.size() ? QStringLiteral(" ") : QString());
    // The rect's fill and the stroke colour are written as #rrggbb by QColor::name.
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 64 64\">"
                          "<rect width=\"64\" height=\"64\" rx=\"%1\" fill=\"%2\"/>"
                          "<path d=\"%3\" fill=\"none\" stroke=\"%4\" stroke-width=\"%5\" "
                          "stroke-linecap=\"round\" stroke-linejoin=\"round\"/></svg>\n")
        .arg(number(cornerRadius(Size)), colour.name(), path.trimmed(), letterColour(colour).name(),
             number(drawing.penWidth))
        .toUtf8();
}

QByteArray pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Writes the lowest length bytes of value, low byte first: 0x0130 with length 2 gives 0x30, 0x01.
void appendLittleEndian(QByteArray& bytes, quint32 value, int length) {
    for (int i = 0; i < length; ++i)
        bytes.append(char((value >> (8 * i)) & 0xff));
}

// An ICO file holding each image as PNG, as every current browser reads it.
QByteArray icoBytes(const QList<QByteArray>& pngs, const QList<int>& sizes) {
    QByteArray ico;
    appendLittleEndian(ico, 0, 2);
    appendLittleEndian(ico, 1, 2); // an icon
    appendLittleEndian(ico, quint32(pngs.size()), 2);
    // The first image's data begins after the 6-byte header and one 16-byte directory entry per
    // image, which is 54 for three images; each later offset adds the size of the PNG before it.
    quint32 offset = quint32(6 + 16 * pngs.size());
    // sizes must hold an entry for each PNG, at the same index.
    for (qsizetype i = 0; i < pngs.size(); ++i) {
        // Width and height take one byte each; % 256 writes a side of 256 as 0, the value ICO
        // reads as 256.
        ico.append(char(sizes.at(i) % 256)).append(char(sizes.at(i) % 256));
        appendLittleEndian(ico, 0, 2); // no palette, reserved
        appendLittleEndian(ico, 1, 2); // planes
        appendLittleEndian(ico, 32, 2);
        // Then come the PNG's length and its offset from the start of the file, four bytes each.
        appendLittleEndian(ico, quint32(pngs.at(i).size()), 4);
        appendLittleEndian(ico, offset, 4);
        offset += quint32(pngs.at(i).size());
    }
    // Data follows in directory order, so each offset computed above points at its own PNG.
    for (const QByteArray& png : pngs)
        ico += png;
    return ico;
}

// MakeSiteIcon names files by index into this list, so the order matters; IsSiteIconFile checks
// against all four.
const QString IconFileNames[] = {QStringLiteral("favicon.ico"), QStringLiteral("favicon.svg"),
                                 QStringLiteral("favicon-32x32.png"),
                                 QStringLiteral("apple-touch-icon.png")};

// Gives a null image when no picture was chosen or it cannot be read, which iconSource takes as
// the sign to draw initials.
QImage chosenPicture(const site::Folders& folders) {
    QImageReader reader(SiteIconPicturePath(folders));
    return reader.read();
}

// A colour as a style sheet writes it: #rgb, #rrggbb, rgb(r, g, b) or a colour name.
std::optional<QColor> cssColour(const QString& value) {
    static const QRegularExpression rgb(
        QStringLiteral("^rgba?\\(\\s*(\\d+)\\s*[, ]\\s*(\\d+)\\s*[, ]\\s*(\\d+)"));
    const QRegularExpressionMatch m = rgb.match(value);
    if (m.hasMatch())
        return QColor(qBound(0, m.captured(1).toInt(), 255), qBound(0, m.captured(2).toInt(), 255),
                      qBound(0, m.captured(3).toInt(), 255));
    const QColor colour = QColor::fromString(value);
    if (colour.isValid())
        return colour;
    return std::nullopt;
}

// Scans every rule whose selector is a bare "a", alone or last in a comma list, so "nav a" is not
// taken. Inside the block, "color" must follow the block start, a semicolon or white space, which
// keeps "background-color" out. A var(--name) value is replaced by the first "--name:" definition
// anywhere in the sheet. The first rule giving a usable colour wins.
std::optional<QColor> linkColour(const QString& css) {
    static const QRegularExpression rule(QStringLiteral("(?:^|[},])\\s*a\\s*\\{([^}]*)\\}"));
    static const QRegularExpression colour(QStringLiteral("(?:^|[;\\s])color\\s*:\\s*([^;}]+)"));
    for (auto it = rule.globalMatch(css); it.hasNext();) {
        const QRegularExpressionMatch declared = colour.match(it.next().captured(1));
        if (!declared.hasMatch())
            continue;
        QString value = declared.captured(1).trimmed();
        static const QRegularExpression variable(QStringLiteral("^var\\(\\s*(--[\\w-]+)"));
        const QRegularExpressionMatch named = variable.match(value);
        if (named.hasMatch()) {
            // Built for each variable from its escaped name, so the name is matched literally.
            const QRegularExpression definition(QRegularExpression::escape(named.captured(1)) +
                                                QStringLiteral("\\s*:\\s*([^;}]+)"));
            value = definition.match(css).captured(1).trimmed();
        }
        if (const std::optional<QColor> found = cssColour(value))
            return found;
    }
    return std::nullopt;
}

// What the icon is drawn from: the chosen picture or, without one, the initials in the
// design's colour.
struct IconSource {
    // Null when the initials are to be drawn; initials and colour are filled only in that case.
    QImage picture;
    QString initials;
    QColor colour;
};

// Declared here and defined after SiteInitials and DesignColour, which it calls.
IconSource iconSource(const site::SiteState& state, const site::Folders& folders);

// The chosen picture is already square, so stretching it to size keeps its shape. Both branches
// convert to ARGB32, so every size is encoded from the same pixel format.
QImage drawIcon(const IconSource& source, int size) {
    if (!source.picture.isNull())
        return source.picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32);
    return drawInitials(source.initials, source.colour, size)
        .convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// The working folder's path with the file name appended directly; no separator is added.
QString SiteIconPicturePath(const site::Folders& folders) {
    return folders.WorkDir() + QStringLiteral("site-icon.png");
}

bool HasChosenSiteIcon(const site::Folders& folders) {
    return QFileInfo::exists(SiteIconPicturePath(folders));
}

// Exact match against the bare names, so a path in a subfolder or with different letter case is
// not an icon file.
bool IsSiteIconFile(const QString& path) {
    return std::find(std::begin(IconFileNames), std::end(IconFileNames), path) !=
           std::end(IconFileNames);
}

site::Result ChooseSiteIcon(const site::Folders& folders, const QString& picturePath) {
    QImageReader reader(picturePath);
    // Applies the picture's stored orientation before cropping, so the kept square is upright.
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (picture.isNull())
        return site::Result::failure(
            QStringLiteral("%1 is not a picture that can be used as the site's icon.")
                .arg(QFileInfo(picturePath).fileName()));
    // Crops the centred square of the shorter side and shrinks it to at most LargestPicture. A
    // 1200 × 800 picture gives an 800 square from x = 200, scaled to 512; a 300 × 200 picture
    // keeps a 200 square.
    const int side = std::min(picture.width(), picture.height());
    const QImage square =
        picture.copy((picture.width() - side) / 2, (picture.height() - side) / 2, side, side)
            .scaled(std::min(side, LargestPicture), std::min(side, LargestPicture),
                    Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // QSaveFile replaces the stored picture only on commit, so a failed save leaves the earlier
    // one in place; the folder is made first in case it does not exist yet.
    QSaveFile file(SiteIconPicturePath(folders));
    if (!QDir().mkpath(folders.WorkDir()) || !file.open(QIODevice::WriteOnly) ||
        !square.save(&file, "PNG") || !file.commit())
        return site::Result::failure(QStringLiteral("The site's icon could not be saved."));
    return site::Result::success();
}

site::Result UseInitialsForSiteIcon(const site::Folders& folders) {
    const QString path = SiteIconPicturePath(folders);
    // Removing the stored picture is what switches the icon back to initials; with no picture
    // there is nothing to remove, and the call succeeds.
    if (QFileInfo::exists(path) && !QFile::remove(path))
        return site::Result::failure(QStringLiteral("The site's icon could not be changed."));
    return site::Result::success();
}

// Words are split on white space, "_", "." and "-". Each word gives its first character whose
// capital has a stroke letter, and a word with none gives nothing. Reading stops at two initials,
// so "the.3rd-site" gives "T3". The result can be empty, and the icon is then a plain square.
QString SiteInitials(const site::SiteState& state) {
    QString name = state.Account.UnixName;
    if (name.trimmed().isEmpty() && state.pageCount() > 0)
        name = state.Pages[0].Label_;
    QString initials;
    static const QRegularExpression separators(QStringLiteral("[\\s_.-]+"));
    for (const QString& word : name.split(separators, Qt::SkipEmptyParts)) {
        for (const QChar c : word) {
            const QChar upper = c.toUpper();
            if (!StrokeLetter(upper).isEmpty()) {
                initials += upper;
                break;
            }
        }
        if (initials.size() == 2)
            break;
    }
    return initials;
}

// Style sheets in the working folder's bin/ are read in name order, and the first one with a link
// colour decides.
QColor DesignColour(const site::Folders& folders) {
    const QFileInfoList sheets =
        QDir(folders.WorkDir() + QStringLiteral("bin/"))
            .entryInfoList({QStringLiteral("*.css")}, QDir::Files, QDir::Name);
    for (const QFileInfo& sheet : sheets)
        if (const std::optional<QColor> colour = linkColour(site::LoadTextFile(sheet.filePath())))
            return *colour;
    return FallbackColour;
}

namespace {

// Initials and design colour are worked out only when no picture could be read.
IconSource iconSource(const site::SiteState& state, const site::Folders& folders) {
    IconSource source{chosenPicture(folders), QString(), QColor()};
    if (source.picture.isNull()) {
        source.initials = SiteInitials(state);
        source.colour = DesignColour(folders);
    }
    return source;
}

} // namespace

QImage DrawSiteIcon(const site::SiteState& state, const site::Folders& folders, int size) {
    return drawIcon(iconSource(state, folders), size);
}

SiteIcon MakeSiteIcon(const site::SiteState& state, const site::Folders& folders) {
    // Read once: every size is drawn from the same picture or initials.
    const IconSource source = iconSource(state, folders);
    SiteIcon icon;
    QList<QByteArray> icoImages;
    QList<int> icoSizes;
    for (const int size : IcoSizes) {
        icoImages << pngBytes(drawIcon(source, size));
        icoSizes << size;
    }
    icon.files << SiteFile{IconFileNames[0], icoBytes(icoImages, icoSizes)};
    icon.headLinks = QStringLiteral("<link rel=\"icon\" href=\"favicon.ico\" sizes=\"any\">\r\n");
    // The SVG is offered only for initials, since a chosen picture has no stroke form.
    if (source.picture.isNull()) {
        icon.files << SiteFile{IconFileNames[1], initialsSvg(source.initials, source.colour)};
        icon.headLinks +=
            QStringLiteral("<link rel=\"icon\" href=\"favicon.svg\" type=\"image/svg+xml\">\r\n");
    }
    // The 32-pixel image inside the ICO is reused, so both files carry the same bytes; it is drawn
    // afresh only if 32 is taken out of IcoSizes.
    const qsizetype of32 = icoSizes.indexOf(32);
    icon.files << SiteFile{IconFileNames[2],
                           of32 >= 0 ? icoImages.at(of32) : pngBytes(drawIcon(source, 32))}
               << SiteFile{IconFileNames[3], pngBytes(drawIcon(source, 180))};
    icon.headLinks += QStringLiteral("<link rel=\"icon\" href=\"favicon-32x32.png\" "
                                     "sizes=\"32x32\" type=\"image/png\">\r\n"
                                     "<link rel=\"apple-touch-icon\" "
                                     "href=\"apple-touch-icon.png\">\r\n");
    return icon;
}

} // namespace publish
