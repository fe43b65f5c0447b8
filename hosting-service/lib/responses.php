<?php
// What the service sends back.

declare(strict_types=1);

const PICTURE_TYPES = [
    'jpg' => 'image/jpeg', 'jpeg' => 'image/jpeg', 'png' => 'image/png', 'gif' => 'image/gif',
    'webp' => 'image/webp', 'ico' => 'image/x-icon',
];
// The designs are the installation's own files: style sheets, scripts and drawings too.
const DESIGN_TYPES = PICTURE_TYPES + [
    'css' => 'text/css', 'js' => 'text/javascript', 'svg' => 'image/svg+xml',
    'woff' => 'font/woff', 'woff2' => 'font/woff2', 'ttf' => 'font/ttf',
];

// A reply of the program's endpoints: plain text in the program's code page.
function reply(string $text): void
{
    header('Content-Type: text/plain; charset=windows-1252');
    echo utf8_to_windows_1252($text);
}

function not_found(): void
{
    http_response_code(404);
    header('Content-Type: text/plain; charset=utf-8');
    echo "Not found\n";
}

// Pages are stored in the program's code page, as their own meta tag says.
function send_page(string $html): void
{
    header('Content-Type: text/html; charset=windows-1252');
    header('X-Content-Type-Options: nosniff');
    echo $html;
}

function send_html(string $html): void
{
    header('Content-Type: text/html; charset=utf-8');
    header('X-Content-Type-Options: nosniff');
    echo $html;
}

// A file named in an address: one plain name (no folder, no dot at the start) of an allowed
// type, inside the given folder even after symbolic links are followed.
function send_file(string $folder, string $name, array $types): void
{
    if (preg_match('/\A[A-Za-z0-9_-][A-Za-z0-9_.-]*\z/', $name) !== 1 || str_contains($name, '..')) {
        not_found();
        return;
    }
    $type = $types[strtolower(pathinfo($name, PATHINFO_EXTENSION))] ?? null;
    $base = realpath($folder);
    $path = realpath($folder . '/' . $name);
    if ($type === null || $base === false || $path === false || !is_file($path)
        || !str_starts_with($path, $base . '/')) {
        not_found();
        return;
    }
    header('Content-Type: ' . $type);
    header('Content-Length: ' . filesize($path));
    header('X-Content-Type-Options: nosniff');
    readfile($path);
}

function escape_html(string $text): string
{
    return htmlspecialchars($text, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8');
}
