<?php
// "sitemap.xml" and "robots.txt" of a hosted site, made from the page list the program last
// sent: every page shown in the menu with its address and the day its file last changed, and
// a robots.txt that points to the sitemap. Pages hidden from the menu stay out of it, as they
// do in the sitemap the program writes for a site on the user's own server.

declare(strict_types=1);

const SITE_MAP_FILES = ['sitemap.xml', 'robots.txt'];

// The address of the site's root as the visitor reached it: its own host name, or the service
// with $root below it during development.
function site_root_url(string $root): string
{
    $https = ($_SERVER['HTTPS'] ?? '') !== '' && ($_SERVER['HTTPS'] ?? '') !== 'off';
    $host = (string) ($_SERVER['HTTP_HOST'] ?? 'localhost');
    return ($https ? 'https' : 'http') . '://' . $host . $root . '/';
}

function escape_xml(string $text): string
{
    return htmlspecialchars($text, ENT_XML1 | ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8');
}

function sitemap_xml(PDO $db, Config $config, array $account, string $root): string
{
    $base = site_root_url($root);
    $folder = site_folder($config, $account['unix_name']);
    $xml = '<?xml version="1.0" encoding="UTF-8"?>' . "\n"
        . '<urlset xmlns="http://www.sitemaps.org/schemas/sitemap/0.9">' . "\n";
    foreach (load_pages($db, (int) $account['id']) as $page) {
        $name = to_utf8($page['file_name']);
        if ($page['show_in_menu'] !== 'true' || !is_page_name($name)) {
            continue;
        }
        $address = $name === HOME_PAGE ? $base : $base . '?p=' . rawurlencode($name) . '.html';
        $xml .= '<url><loc>' . escape_xml($address) . '</loc>';
        $changed = @filemtime($folder . '/' . $name . '.html.php');
        if ($changed !== false) {
            $xml .= '<lastmod>' . gmdate('Y-m-d', $changed) . '</lastmod>';
        }
        $xml .= "</url>\n";
    }
    return $xml . "</urlset>\n";
}

// Answers $rest when it is one of SITE_MAP_FILES; false for any other address.
function serve_site_map(PDO $db, Config $config, array $account, string $rest, string $root): bool
{
    if (!in_array($rest, SITE_MAP_FILES, true)) {
        return false;
    }
    if ($account['site_status'] !== 'enable') {
        not_found();
        return true;
    }
    header('X-Content-Type-Options: nosniff');
    if ($rest === 'sitemap.xml') {
        header('Content-Type: application/xml; charset=utf-8');
        echo sitemap_xml($db, $config, $account, $root);
    } else {
        header('Content-Type: text/plain; charset=utf-8');
        echo "User-agent: *\nAllow: /\n\nSitemap: " . site_root_url($root) . "sitemap.xml\n";
    }
    return true;
}
