#pragma once

#include <QString>
#include <QTextFormat>
#include <optional>
#include <vector>

class QTextDocument;

namespace editor {

// How an inserted picture sits beside the text: kept with the picture as a user property of
// its format and written by the export as a float or a centred block.
enum class PictureAlignment { None, Left, Right, Center };

inline constexpr int PictureAlignmentProperty = QTextFormat::UserProperty + 2;

PictureAlignment PictureAlignmentOf(const QTextFormat& format);

// The inline style that places the picture; empty for None.
QString PictureAlignmentStyle(PictureAlignment alignment);

// "none", "left", "right" or "center", in any letter case.
std::optional<PictureAlignment> ParsePictureAlignment(const QString& word);

// The engine turns a floated picture into a floating frame of its own, which would split its
// paragraph. So the import takes the placements this editor writes off the img tags (one entry
// per img, None where it had none of ours) and gives them back to the pictures afterwards.
QString TakePictureAlignments(const QString& html, std::vector<PictureAlignment>* alignments);
void ApplyPictureAlignments(QTextDocument& doc, const std::vector<PictureAlignment>& alignments);

} // namespace editor
