#pragma once

#include <QColor>
#include <QString>

namespace service {

// The rating shown beside "Password Strength:" and its colour.
struct PasswordRating {
    QString text;
    QColor colour;
};

PasswordRating PasswordStrength(const QString& password);

} // namespace service
