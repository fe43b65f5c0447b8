<?php
// The program speaks windows-1252 (its code page) in queries, page lists and replies; the
// database keeps UTF-8, which PostgreSQL insists on. Conversion happens only at those edges.

declare(strict_types=1);

// The 32 characters where windows-1252 differs from Latin-1; the five bytes it leaves
// undefined keep their Latin-1 code points, as the program's own decoder does.
const WINDOWS_1252_HIGH = [
    0x80 => 0x20AC, 0x82 => 0x201A, 0x83 => 0x0192, 0x84 => 0x201E, 0x85 => 0x2026,
    0x86 => 0x2020, 0x87 => 0x2021, 0x88 => 0x02C6, 0x89 => 0x2030, 0x8A => 0x0160,
    0x8B => 0x2039, 0x8C => 0x0152, 0x8E => 0x017D, 0x91 => 0x2018, 0x92 => 0x2019,
    0x93 => 0x201C, 0x94 => 0x201D, 0x95 => 0x2022, 0x96 => 0x2013, 0x97 => 0x2014,
    0x98 => 0x02DC, 0x99 => 0x2122, 0x9A => 0x0161, 0x9B => 0x203A, 0x9C => 0x0153,
    0x9E => 0x017E, 0x9F => 0x0178,
];

function utf8_char(int $code): string
{
    if ($code < 0x80) {
        return chr($code);
    }
    if ($code < 0x800) {
        return chr(0xC0 | ($code >> 6)) . chr(0x80 | ($code & 0x3F));
    }
    return chr(0xE0 | ($code >> 12)) . chr(0x80 | (($code >> 6) & 0x3F)) . chr(0x80 | ($code & 0x3F));
}

// byte => UTF-8 text, for every byte from 0x80.
function windows_1252_to_utf8_map(): array
{
    static $map = null;
    if ($map === null) {
        $map = [];
        for ($byte = 0x80; $byte <= 0xFF; ++$byte) {
            $map[chr($byte)] = utf8_char(WINDOWS_1252_HIGH[$byte] ?? $byte);
        }
    }
    return $map;
}

function windows_1252_to_utf8(string $text): string
{
    return preg_match('/[\x80-\xFF]/', $text) === 1 ? strtr($text, windows_1252_to_utf8_map()) : $text;
}

// A character the code page lacks becomes "?", as the program's own encoder makes it.
function utf8_to_windows_1252(string $text): string
{
    if (preg_match('/[\x80-\xFF]/', $text) !== 1) {
        return $text;
    }
    static $reverse = null;
    $reverse ??= array_flip(windows_1252_to_utf8_map());
    return (string) preg_replace_callback('/[\x{80}-\x{10FFFF}]/u',
        static fn (array $m): string => $reverse[$m[0]] ?? '?', $text);
}

// A name as it appears in a file name on disk: uploads name their files in UTF-8. Names in
// the database are UTF-8 already; this only guards against bytes that are not.
function to_utf8(string $text): string
{
    return preg_match('//u', $text) === 1 ? $text : windows_1252_to_utf8($text);
}
