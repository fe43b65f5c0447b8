<?php
// Which short names and page names the service accepts. Both keep to the alphabet the
// program's own name cleaning leaves (no dot, slash, backslash, blank or any of the other
// characters it removes), so no name can climb out of its folder or name another file.

declare(strict_types=1);

const LONGEST_SITE_NAME = 63;   // one label of a host name
const LONGEST_PAGE_NAME = 120;

// The characters the program's name cleaning removes, and the blank it turns into "-".
const REMOVED_NAME_CHARACTERS = "~!@#\$%^&*()_,./{}\\|+=[];':\"<>? ";

// Names of the service's own addresses and of the usual hosts of a domain, never given to a
// site; config.ini's reserved_names adds more, and the service's own host is reserved too.
const RESERVED_SITE_NAMES = [
    'zeb', 'tavosites', 'sites', 'www', 'ftp', 'ftps', 'sftp', 'mail', 'smtp', 'imap', 'pop',
    'pop3', 'webmail', 'mx', 'ns', 'ns1', 'ns2', 'dns', 'admin', 'api', 'static', 'cdn',
    'localhost', 'service', 'hosting', 'shop', 'autoconfig', 'autodiscover',
];

// A short name is also a label of the site's host name: ASCII letters, digits and "-".
function is_site_name(string $name): bool
{
    return preg_match('/\A[A-Za-z0-9-]{1,' . LONGEST_SITE_NAME . '}\z/', $name) === 1;
}

function is_reserved_site_name(Config $config, string $name): bool
{
    $key = strtolower($name);
    if (in_array($key, RESERVED_SITE_NAMES, true) || in_array($key, $config->reservedNames, true)) {
        return true;
    }
    // The service's own host, when it lives under the sites' domain.
    return $config->serviceHost() === $key . '.' . $config->siteDomain;
}

// A page name as the program writes it (any letters, including the code page's own), never a
// control character.
function is_page_name(string $name): bool
{
    if ($name === '' || strlen($name) > LONGEST_PAGE_NAME || preg_match('//u', $name) !== 1) {
        return false;
    }
    if (strpbrk($name, REMOVED_NAME_CHARACTERS) !== false) {
        return false;
    }
    return preg_match('/[\x00-\x1F\x7F]/', $name) === 0;
}
