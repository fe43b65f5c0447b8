<?php
// Reads the page out of an uploaded PHP wrapper without running it. The wrapper is an opening
// PHP tag, the one assignment  $html = "...";  and the closing tag; but a site's owner can
// upload any file, so the service never includes or evaluates uploaded PHP: it decodes the
// one double-quoted string literal itself and refuses any file of another shape.

declare(strict_types=1);

const LARGEST_WRAPPER = 8 * 1024 * 1024;

function read_wrapper_html(string $path): ?string
{
    if (!is_file($path) || filesize($path) > LARGEST_WRAPPER) {
        return null;
    }
    $text = file_get_contents($path);
    if ($text === false
        || preg_match('/\A<\?php\s*\$html\s*=\s*"/', $text, $head) !== 1) {
        return null;
    }
    $html = '';
    $length = strlen($text);
    $i = strlen($head[0]);
    while ($i < $length) {
        // Plain text up to the next quote or backslash is taken whole.
        $plain = strcspn($text, '"\\', $i);
        $html .= substr($text, $i, $plain);
        $i += $plain;
        if ($i >= $length) {
            break;
        }
        if ($text[$i] === '"') {
            // The literal ends here; only ";" and the closing tag may follow.
            $tail = substr($text, $i + 1);
            return preg_match('/\A\s*;\s*(\?>\s*)?\z/', $tail) === 1 ? $html : null;
        }
        if ($i + 1 >= $length) {
            $html .= '\\';
            break;
        }
        $html .= decode_escape($text, $i);
        ++$i;
    }
    return null;
}

// PHP's escapes of a double-quoted string; $i is at the backslash and is left on the last
// character used. A "$" stays a "$": no variable is ever looked up.
function decode_escape(string $text, int &$i): string
{
    $next = $text[$i + 1];
    $simple = ['\\' => '\\', '"' => '"', '$' => '$', 'n' => "\n", 't' => "\t", 'r' => "\r",
        'v' => "\v", 'e' => "\e", 'f' => "\f"];
    if (isset($simple[$next])) {
        ++$i;
        return $simple[$next];
    }
    if (preg_match('/\G[0-7]{1,3}/', $text, $m, 0, $i + 1) === 1) {
        $i += strlen($m[0]);
        return chr(octdec($m[0]) & 0xFF);
    }
    if (preg_match('/\Gx([0-9A-Fa-f]{1,2})/', $text, $m, 0, $i + 1) === 1) {
        $i += strlen($m[0]);
        return chr(hexdec($m[1]));
    }
    if (preg_match('/\Gu\{([0-9A-Fa-f]{1,6})\}/', $text, $m, 0, $i + 1) === 1) {
        $i += strlen($m[0]);
        return mb_chr_utf8(hexdec($m[1]));
    }
    return '\\'; // any other backslash is itself
}

function mb_chr_utf8(int $code): string
{
    $converted = @iconv('UTF-32BE', 'UTF-8', pack('N', $code));
    return $converted === false ? '' : $converted;
}
