#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

// What every fuzz target shares: the input as the texts a parser meets, and the Qt application
// some parsers need.

// The input's bytes, not copied.
QByteArray FuzzBytes(const std::uint8_t* data, std::size_t size);

// The input as a page file reads: windows-1252, so every byte is some character.
QString FuzzPageText(const std::uint8_t* data, std::size_t size);

// The input as UTF-8 text (service replies, addresses, pasted HTML).
QString FuzzUtf8Text(const std::uint8_t* data, std::size_t size);

// text cut at each form feed into exactly count parts (missing ones empty, extra ones kept in
// the last), so one input can feed several arguments while a seed without a form feed is
// still a whole first argument.
QStringList FuzzParts(const QString& text, int count);

// A QGuiApplication on the offscreen platform, made once: text documents need fonts.
void StartGuiApplication();
// A QCoreApplication, made once.
void StartCoreApplication();

// Stops the run with a message on stderr so libFuzzer records the input as a finding.
[[noreturn]] void FuzzFailure(const char* what, const QString& detail);
