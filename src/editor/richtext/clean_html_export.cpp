/*
 * Turns a QTextDocument into compact HTML body text. CleanHtml builds an Exporter, and its run
 * walks the root frame in order, writing each paragraph, heading, rule or table row as one entry
 * of lines_ and joining the entries with newlines. A stack of open lists lets nested ul and ol
 * elements open and close around the li lines as the indent changes; every frame, table and
 * non-list block closes them first. Inline formatting becomes an ordered set of wrapper tags per
 * fragment, reopened only where it differs from the previous fragment. The options decide whether
 * hand-set styles are written, which src a picture gets and how tagged links are rewritten.
 */
#include "editor/richtext/clean_html_export.h"

#include "editor/picture_alignment.h"
#include "editor/richtext/html_import.h"
#include "editor/richtext/item_tags.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <cmath>
#include <vector>

namespace editor {

namespace {

// A length beyond what any page can show comes only from broken or hostile HTML, and rounding
// it to whole pixels would overflow: it is left out, and the browser's own default stands.
bool ShowableLength(double pixels) {
    constexpr double MaxPixels = 100000;
    // NaN and infinity fail isfinite. So a width of 1e9 or inf is dropped, while 99999.6 passes
    // and rounds to 100000.
    return std::isfinite(pixels) && std::abs(pixels) <= MaxPixels;
}

// One inline element around a run of text; equal open tags continue across runs.
struct Wrapper {
    QString open;
    QString close;
    // Only the opening tag is compared, so two spans with the same style string are the same
    // element. A run boundary that does not touch them keeps one span open.
    bool operator==(const Wrapper& other) const { return open == other.open; }
};

// The & is replaced first so the & of the entities added after it is not escaped again. Every
// value written between double quotes goes through here.
QString escapeAttribute(const QString& value) {
    QString out = value;
    out.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    out.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    out.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    out.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return out;
}

// Text as HTML, each character as itself, so the HTML mode shows what was typed in any script
// (the page file's writer turns what its code page lacks into character references). A no-break
// space, and a second blank in a row, are written as &nbsp; so they can be seen and survive.
void appendText(QString& out, const QString& text, bool& lastWasSpace) {
    // Works on code points, not UTF-16 units, so a character outside the basic plane is appended
    // whole rather than as two halves.
    const QList<uint> codes = text.toUcs4();
    for (const uint c : codes) {
        const bool space = c == ' ';
        // For "a  b" the first blank is written plain and the second as &nbsp;. Because
        // inlineContent starts a paragraph with lastWasSpace true, a leading blank is also written
        // as &nbsp;.
        if ((space && lastWasSpace) || c == 0xA0)
            out += QLatin1String("&nbsp;");
        else if (c == '&')
            out += QLatin1String("&amp;");
        else if (c == '<')
            out += QLatin1String("&lt;");
        else if (c == '>')
            out += QLatin1String("&gt;");
        else if (c == 0x2028 || c == '\n')
            out += QLatin1String("<br>");
        else if (c == 0xFFFC || c == '\r')
            ;
        else
            out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
        // A line break (U+2028 or "\n" written as <br>) counts as a blank for the next character,
        // so a blank right after it becomes &nbsp;. Every other character, including the dropped
        // ones and the no-break space, resets the flag.
        lastWasSpace = space || c == 0x2028;
    }
}

// Always #rrggbb, so the alpha of the brush's colour is not written.
QString colourText(const QBrush& brush) {
    return brush.color().name(QColor::HexRgb);
}

// One export pass, holding the output lines and the stack of open lists. CleanHtml creates a fresh
// one for each call and uses it once through run.
class Exporter {
public:
    Exporter(const QTextDocument& doc, const CleanHtmlOptions& options)
        : doc_(doc), options_(options), linkColour_(defaultLinkColour()) {}

    QString run() {
        writeFrame(doc_.rootFrame());
        // Closes any lists still open after the last block, so a document that ends in a list gets
        // its closing </li> and list tag.
        closeLists(0);
        // Empty entries at the end are removed so they add no trailing newlines to the joined
        // result.
        while (!lines_.isEmpty() && lines_.last().isEmpty())
            lines_.removeLast();
        return lines_.join(QLatin1Char('\n'));
    }

private:
    // A list that is open in the output, with the indent its format had. enterList compares these
    // indents to decide whether a list nests or closes.
    struct OpenList {
        const QTextList* list;
        int indent;
    };

    // The colour the importer gives a link nobody coloured.
    static QColor defaultLinkColour() {
        // A throwaway document is parsed for each Exporter, so the colour matches what the
        // importer really gives an uncoloured link. charStyle leaves a link colour equal to it
        // out.
        QTextDocument probe;
        probe.setHtml(QStringLiteral("<a href=\"x\">x</a>"));
        // begin().begin() is the first fragment of the first block, the link text.
        return probe.begin().begin().fragment().charFormat().foreground().color();
    }

    void writeFrame(QTextFrame* frame) {
        struct Item {
            QTextFrame* frame;
            QTextBlock block;
        };
        // The children are collected first so each block can look at the item before and after it,
        // which the blank-paragraph check below needs.
        std::vector<Item> items;
        for (auto it = frame->begin(); !it.atEnd(); ++it)
            items.push_back({it.currentFrame(), it.currentBlock()});
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (QTextFrame* child = items[i].frame) {
                // A frame ends any open list, so its table is written outside every list.
                closeLists(0);
                if (auto* table = qobject_cast<QTextTable*>(child))
                    writeTable(table);
                else
                    writeFrame(child);
                continue;
            }
            // The engine keeps an empty paragraph on each side of a table; it is not content.
            const bool besideFrame =
                (i > 0 && items[i - 1].frame) || (i + 1 < items.size() && items[i + 1].frame);
            if (besideFrame && isBlankParagraph(items[i].block))
                continue;
            writeBlock(items[i].block);
        }
    }

    // Blank means no text beyond the block separator, not a list item and not a heading. Such a
    // block is skipped only when it sits next to a frame.
    static bool isBlankParagraph(const QTextBlock& block) {
        return block.length() <= 1 && !block.textList() && block.blockFormat().headingLevel() == 0;
    }

    // Each row becomes one line: <tr>, every cell, then </tr>.
    void writeTable(QTextTable* table) {
        lines_ << QStringLiteral("<table>");
        for (int r = 0; r < table->rows(); ++r) {
            QString row = QStringLiteral("<tr>");
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                // A merged cell is reported at every position it covers but written only at its
                // top-left one. For example, a colspan=2 cell at (0,0) is skipped again at (0,1).
                if (cell.row() != r || cell.column() != c)
                    continue;
                QString spans;
                if (cell.rowSpan() > 1)
                    spans += QStringLiteral(" rowspan=\"%1\"").arg(cell.rowSpan());
                if (cell.columnSpan() > 1)
                    spans += QStringLiteral(" colspan=\"%1\"").arg(cell.columnSpan());
                row += QStringLiteral("<td%1>").arg(spans) + cellContent(cell) +
                       QStringLiteral("</td>");
            }
            lines_ << row + QStringLiteral("</tr>");
        }
        lines_ << QStringLiteral("</table>");
    }

    // A cell of one paragraph holds its text directly, as a cell usually does in HTML.
    QString cellContent(const QTextTableCell& cell) {
        std::vector<QTextBlock> blocks;
        for (auto it = cell.begin(); !it.atEnd(); ++it)
            if (!it.currentFrame())
                blocks.push_back(it.currentBlock());
        // A lone plain paragraph gives its inline content without <p>. A cell with several
        // paragraphs, a list or a heading is written block by block.
        if (blocks.size() == 1 && !blocks[0].textList() &&
            blocks[0].blockFormat().headingLevel() == 0)
            return inlineContent(blocks[0]);
        QStringList saved;
        // lines_ is swapped with an empty list so writeBlock and closeLists write the cell's lines
        // there. Swapping back restores the table's lines and leaves the cell's lines in saved,
        // joined with no separator.
        saved.swap(lines_);
        for (const QTextBlock& block : blocks)
            writeBlock(block);
        // writeFrame closed every list before the table, so this closes only the lists opened in
        // this cell and none stays open across </td>.
        closeLists(0);
        saved.swap(lines_);
        return saved.join(QString());
    }

    void writeBlock(const QTextBlock& block) {
        // Stops only for the single untouched block of an empty document, so that document exports
        // as an empty string.
        if (isEmptyDocument(block))
            return;
        const QTextBlockFormat format = block.blockFormat();
        // A horizontal-rule block is written as <hr> alone; any text it holds is not written.
        if (format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)) {
            closeLists(0);
            lines_ << QStringLiteral("<hr>");
            return;
        }
        QString tag = QStringLiteral("p");
        if (const QTextList* list = block.textList()) {
            enterList(list);
            tag = QStringLiteral("li");
        } else {
            closeLists(0);
            // A heading level outside 1 to 6 stays a <p>.
            if (const int level = format.headingLevel(); level >= 1 && level <= 6)
                tag = QStringLiteral("h%1").arg(level);
        }
        const QString style = blockStyle(block);
        QString content = inlineContent(block);
        // An empty paragraph or heading gets <br> so it keeps its height in the browser. An empty
        // li stays empty.
        if (content.isEmpty() && tag != QLatin1String("li"))
            content = QStringLiteral("<br>");
        QString line = QLatin1Char('<') + tag +
                       (style.isEmpty() ? QString() : QStringLiteral(" style=\"%1\"").arg(style)) +
                       QLatin1Char('>') + content;
        // A list item stays open: a deeper list may follow inside it.
        if (tag != QLatin1String("li"))
            line += QStringLiteral("</") + tag + QLatin1Char('>');
        lines_ << line;
    }

    // Setting HTML always leaves one block; an untouched empty one is no content.
    bool isEmptyDocument(const QTextBlock& block) const {
        // True only for the one block of a document with no child frames. Then an empty plain
        // paragraph exports as nothing instead of <p><br></p>.
        return doc_.blockCount() == 1 && block.length() <= 1 && !block.textList() &&
               block.blockFormat().headingLevel() == 0 && doc_.rootFrame()->childFrames().isEmpty();
    }

    static QString listTag(const QTextList* list) {
        // Disc, circle and square become ul; every other style, such as decimal, becomes ol. The
        // list style itself is not written.
        switch (list->format().style()) {
        case QTextListFormat::ListDisc:
        case QTextListFormat::ListCircle:
        case QTextListFormat::ListSquare:
            return QStringLiteral("ul");
        default:
            return QStringLiteral("ol");
        }
    }

    void enterList(const QTextList* list) {
        const int indent = list->format().indent();
        // Closes the lists deeper than this one, and a different list at the same depth. With
        // lists at indent 1 and 2 open, an item of the indent-1 list closes the indent-2 list and
        // continues the first.
        while (!lists_.empty() && (lists_.back().indent > indent ||
                                   (lists_.back().indent == indent && lists_.back().list != list)))
            closeOneList();
        // The same list continues: the previous item is closed, and writeBlock adds this block's
        // li.
        if (!lists_.empty() && lists_.back().list == list) {
            lines_.last() += QStringLiteral("</li>");
            return;
        }
        // A deeper list opens after the enclosing list's last li, which is still open, so it nests
        // inside that item.
        lines_ << QLatin1Char('<') + listTag(list) + QLatin1Char('>');
        lists_.push_back({list, indent});
    }

    void closeOneList() {
        // The last item is closed before the list. lines_ is not empty here, since a list is open
        // only after its opening tag was added.
        lines_.last() += QStringLiteral("</li>");
        lines_ << QStringLiteral("</") + listTag(lists_.back().list) + QLatin1Char('>');
        lists_.pop_back();
    }

    void closeLists(std::size_t keep) {
        while (lists_.size() > keep)
            closeOneList();
    }

    QString blockStyle(const QTextBlock& block) const {
        // With userStyles false no block style is written, not even alignment or indents.
        if (!options_.userStyles)
            return {};
        const QTextBlockFormat f = block.blockFormat();
        QStringList parts;
        if (f.hasProperty(QTextFormat::BlockAlignment)) {
            // Center is checked before justify and right; any other set alignment is written as
            // text-align:left.
            const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
            if (a & Qt::AlignHCenter)
                parts << QStringLiteral("text-align:center");
            else if (a & Qt::AlignJustify)
                parts << QStringLiteral("text-align:justify");
            else if (a & Qt::AlignRight)
                parts << QStringLiteral("text-align:right");
            else
                parts << QStringLiteral("text-align:left");
        }
        // Each indent step counts as the document's indentWidth. For example, margin 10 with
        // indent 2 and indentWidth 40 gives margin-left:90px. List items skip this margin.
        const double left = f.leftMargin() + f.indent() * doc_.indentWidth();
        if (!block.textList() && left > 0 && ShowableLength(left))
            parts << QStringLiteral("margin-left:%1px").arg(qRound(left));
        // A text indent may be negative, which gives a hanging first line; ShowableLength bounds
        // its size in both directions.
        if (f.textIndent() != 0 && ShowableLength(f.textIndent()))
            parts << QStringLiteral("text-indent:%1px").arg(qRound(f.textIndent()));
        return parts.join(QLatin1Char(';'));
    }

    QString inlineContent(const QTextBlock& block) {
        QString out;
        std::vector<Wrapper> open;
        bool lastWasSpace = true; // a blank at the start of a paragraph would vanish too
        // Blanks at the end of a paragraph show nowhere but grow with each import.
        const QString blockText = block.text();
        // visibleEnd is the length of the text without trailing blanks and tabs. For "ab  " it is
        // 2, and fragments that start at or after it are not written.
        qsizetype visibleEnd = blockText.size();
        while (visibleEnd > 0 && (blockText[visibleEnd - 1] == QLatin1Char(' ') ||
                                  blockText[visibleEnd - 1] == QLatin1Char('\t')))
            --visibleEnd;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const qsizetype offset = fragment.position() - block.position();
            if (offset >= visibleEnd)
                break;
            const QTextCharFormat format = fragment.charFormat();
            const std::vector<Wrapper> wanted = wrappersOf(format);
            std::size_t common = 0;
            // Wrappers are ordered outermost first (link, span, strong, em, ...), so the longest
            // shared prefix stays open. Going from bold italic to bold closes only </em>; a change
            // in an outer wrapper closes and reopens everything inside it.
            while (common < open.size() && common < wanted.size() && open[common] == wanted[common])
                ++common;
            while (open.size() > common) {
                out += open.back().close;
                open.pop_back();
            }
            for (std::size_t i = common; i < wanted.size(); ++i) {
                out += wanted[i].open;
                open.push_back(wanted[i]);
            }
            if (format.isImageFormat()) {
                // Each character of an image fragment is one picture, so one fragment can give
                // several img tags.
                for (int i = 0; i < fragment.length(); ++i)
                    out += pictureTag(format.toImageFormat());
                lastWasSpace = false;
            } else {
                // left(visibleEnd - offset) cuts the trailing blanks off the fragment that holds
                // them.
                appendText(out, fragment.text().left(visibleEnd - offset), lastWasSpace);
            }
        }
        // Whatever is still open closes in reverse order at the paragraph's end, so no wrapper
        // spans two paragraphs.
        while (!open.empty()) {
            out += open.back().close;
            open.pop_back();
        }
        return out;
    }

    std::vector<Wrapper> wrappersOf(const QTextCharFormat& f) const {
        std::vector<Wrapper> w;
        // A link counts only with a non-empty href; an anchor without one gives no <a>.
        const bool anchor = f.isAnchor() && !f.anchorHref().isEmpty();
        if (anchor)
            w.push_back(anchorWrapper(f));
        if (const QString style = charStyle(f, anchor); !style.isEmpty())
            w.push_back(
                {QStringLiteral("<span style=\"%1\">").arg(style), QStringLiteral("</span>")});
        // Weight DemiBold or heavier is written as bold.
        if (f.fontWeight() >= QFont::DemiBold)
            w.push_back({QStringLiteral("<strong>"), QStringLiteral("</strong>")});
        if (f.fontItalic())
            w.push_back({QStringLiteral("<em>"), QStringLiteral("</em>")});
        // Underline on a link is not written as <u>.
        if (!anchor &&
            (f.fontUnderline() || f.underlineStyle() == QTextCharFormat::SingleUnderline))
            w.push_back({QStringLiteral("<u>"), QStringLiteral("</u>")});
        if (f.fontStrikeOut())
            w.push_back({QStringLiteral("<s>"), QStringLiteral("</s>")});
        // The vertical alignment is one value, so at most one of sub and sup is written.
        if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
            w.push_back({QStringLiteral("<sub>"), QStringLiteral("</sub>")});
        else if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            w.push_back({QStringLiteral("<sup>"), QStringLiteral("</sup>")});
        return w;
    }

    Wrapper anchorWrapper(const QTextCharFormat& f) const {
        // LinkHref strips the target that the import stored in the href.
        QString href = LinkHref(f);
        QString extra;
        // Only a tagged link is looked up, and only when a hyperlink callback is set. When the
        // callback returns false, the imported href and target stay.
        if (const int tag = ItemTag(f); tag > 0 && options_.hyperlink) {
            QString known;
            QString knownExtra;
            if (options_.hyperlink(tag, &known, &knownExtra)) {
                href = known;
                extra = knownExtra;
            }
        }
        QString open = QStringLiteral("<a href=\"%1\"").arg(escapeAttribute(href));
        // The imported target is written only when the callback gave no extra attributes, so a
        // known link's attributes replace it rather than adding a second target.
        if (const QString target = LinkTarget(f); extra.isEmpty() && !target.isEmpty())
            extra = QStringLiteral("target=\"%1\"").arg(escapeAttribute(target));
        if (!extra.isEmpty())
            open += QLatin1Char(' ') + extra;
        return {open + QLatin1Char('>'), QStringLiteral("</a>")};
    }

    QString charStyle(const QTextCharFormat& f, bool anchor) const {
        if (!options_.userStyles)
            return {};
        QStringList parts;
        const QStringList families = f.fontFamilies().toStringList();
        // Only the first family is written, in single quotes inside the double-quoted style
        // attribute.
        if (!families.isEmpty() && !families.first().isEmpty())
            parts << QStringLiteral("font-family:'%1'").arg(families.first());
        if (f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0)
            parts << QStringLiteral("font-size:%1pt").arg(f.fontPointSize());
        // A link whose colour equals the importer's default link colour gets no inline colour; any
        // other set colour is written.
        if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush &&
            !(anchor && f.foreground().color() == linkColour_))
            parts << QStringLiteral("color:") + colourText(f.foreground());
        if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
            parts << QStringLiteral("background-color:") + colourText(f.background());
        // The whole style is escaped once: the single quotes around the family stay, and only &,
        // ", < and > change.
        return escapeAttribute(parts.join(QLatin1Char(';')));
    }

    QString pictureTag(const QTextImageFormat& f) const {
        // Without a pictureSource the format's name is written unchanged.
        const QString src = options_.pictureSource ? options_.pictureSource(f) : f.name();
        QString tag = QStringLiteral("<img src=\"%1\"").arg(escapeAttribute(src));
        if (f.hasProperty(QTextFormat::ImageAltText))
            tag += QStringLiteral(" alt=\"%1\"")
                       .arg(escapeAttribute(f.property(QTextFormat::ImageAltText).toString()));
        if (f.hasProperty(QTextFormat::ImageTitle))
            tag += QStringLiteral(" title=\"%1\"")
                       .arg(escapeAttribute(f.property(QTextFormat::ImageTitle).toString()));
        // A width or height is written only when it is positive and showable, rounded to whole
        // pixels. An unset or zero size writes no attribute.
        if (f.width() > 0 && ShowableLength(f.width()))
            tag += QStringLiteral(" width=\"%1\"").arg(qRound(f.width()));
        if (f.height() > 0 && ShowableLength(f.height()))
            tag += QStringLiteral(" height=\"%1\"").arg(qRound(f.height()));
        // An empty alignment style writes no style attribute.
        if (const QString place = PictureAlignmentStyle(PictureAlignmentOf(f)); !place.isEmpty())
            tag += QStringLiteral(" style=\"%1\"").arg(place);
        return tag + QLatin1Char('>');
    }

    // Both the document and the options are held by reference, so they must outlive the Exporter,
    // as they do for CleanHtml's temporary.
    const QTextDocument& doc_;
    const CleanHtmlOptions& options_;
    const QColor linkColour_;
    QStringList lines_;
    std::vector<OpenList> lists_;
};

} // namespace

QString CleanHtml(const QTextDocument& doc, const CleanHtmlOptions& options) {
    return Exporter(doc, options).run();
}

} // namespace editor
