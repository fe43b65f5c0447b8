#pragma once

#include <QSize>
#include <QString>

class QLabel;

// The card of a question on the overlay: a white rounded card with its title at the top; the
// question itself is the overlay's message label, the answers its OK button and Cancel link.
QLabel* MakeQuestionCard(const QString& objectName, const QString& title, QSize size = {440, 230});
