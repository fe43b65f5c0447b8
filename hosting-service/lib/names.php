<?php
// Which short names and page names the service accepts. Both keep to the alphabet the
// program's own name cleaning leaves (no dot, slash, backslash, blank or any of the other
// characters it removes), so no name can climb out of its folder or name another file.

declare(strict_types=1);

const LONGEST_SITE_NAME = 63;   // one label of a host name
const LONGEST_PAGE_NAME = 120;

// The characters the program's name cleaning removes, and the blank it turns into "-".
const REMOVED_NAME_CHARACTERS = "~!@#\$%^&*()_,./{}\\|+=[];':\"<>? ";

// Names of the service's own addresses, never given to a site.
const RESERVED_SITE_NAMES = ['zeb', 'tavosites', 'sites', 'www', 'ftp', 'mail'];

// A short name is also a label of the site's host name: ASCII letters, digits and "-".
function is_site_name(string $name): bool
{
    return preg_match('/\A[A-Za-z0-9-]{1,' . LONGEST_SITE_NAME . '}\z/', $name) === 1;
}

function is_reserved_site_name(string $name): bool
{
    return in_array(strtolower($name), RESERVED_SITE_NAMES, true);
}

// A page name as the program writes it (any letters, including the code page's own), never a
// control character.
function is_page_name(string $name): bool
{
    if ($name === '' || strlen($name) > LONGEST_PAGE_NAME) {
        return false;
    }
    if (strpbrk($name, REMOVED_NAME_CHARACTERS) !== false) {
        return false;
    }
    return preg_match('/[\x00-\x1F\x7F]/', $name) === 0;
}

// Page names come as the program's code page (windows-1252) in queries and page lists, but as
// UTF-8 in the names of uploaded files.
function to_utf8(string $text): string
{
    if (preg_match('//u', $text) === 1) {
        return $text;
    }
    $converted = @iconv('Windows-1252', 'UTF-8//IGNORE', $text);
    return $converted === false ? '' : $converted;
}
