<?php
// Serving the hosted sites: "/?p=X" is the page whose wrapper is "X.php", "/" the home page
// "index.html.php", any other address one of the site's pictures. Only pages of the page list
// the program last sent are served, so a page deleted in the program goes with the next
// publish even though its file stays on the FTP server. A site switched off in its account is
// served to nobody but its owner's program.

declare(strict_types=1);

const HOME_PAGE = 'index';

// The page a "p" value names ("about-us.html", "about-us.php", "./", nothing), or null.
function requested_page_name(string $p): ?string
{
    if ($p === '' || $p === './') {
        return HOME_PAGE;
    }
    $name = preg_replace('/\.(html|php)\z/i', '', to_utf8($p));
    return is_page_name($name) ? $name : null;
}

function is_listed_page(PDO $db, array $account, string $name): bool
{
    // One look-up: the page itself, or the first page of a list that lacks it.
    $query = $db->prepare('SELECT file_name FROM pages WHERE account_id = ? AND (file_name = ? OR position = 0)');
    $query->execute([$account['id'], $name]);
    $found = $query->fetchAll(PDO::FETCH_COLUMN);
    if ($found === []) {
        return $name === HOME_PAGE; // the placeholder of a site never published
    }
    return in_array($name, $found, true);
}

// The page's HTML from its wrapper, or null.
function hosted_page_html(PDO $db, Config $config, array $account, string $name): ?string
{
    if (!is_listed_page($db, $account, $name)) {
        return null;
    }
    return read_wrapper_html(site_folder($config, $account['unix_name']) . '/' . $name . '.html.php');
}

// Whether the site may be shown to this request: it is switched on, or the request proves it
// comes from the owner.
function may_see_site(PDO $db, Config $config, array $account): bool
{
    return $account['site_status'] === 'enable' || proves_owner($db, $config, $account);
}

// One request to a site. $rest is the address below the site's root; $root is the site's root
// address when it is not the host's own ("/sites/<name>" in development), and its page links
// are made to stay below it.
function serve_site(PDO $db, Config $config, array $account, string $rest, string $root): void
{
    if (!may_see_site($db, $config, $account)) {
        not_found();
        return;
    }
    if ($rest !== '') {
        send_file(site_folder($config, $account['unix_name']), $rest, PICTURE_TYPES);
        return;
    }
    $p = $_GET['p'] ?? '';
    $name = is_string($p) ? requested_page_name($p) : null;
    $html = $name === null ? null : hosted_page_html($db, $config, $account, $name);
    if ($html === null) {
        not_found();
        return;
    }
    if ($root !== '') {
        $html = preg_replace('/href=(["\'])\/\?p=/i', 'href=$1' . $root . '/?p=', $html);
    }
    send_page($html);
}

// A published page as the program fetches it at login: the page links and picture addresses
// back in the working copy's form (the program itself strips the design addresses).
function serve_page_for_builder(PDO $db, Config $config, string $unixName, string $name): void
{
    $name = to_utf8($name);
    $account = is_site_name($unixName) && is_page_name($name) ? find_account($db, $unixName) : null;
    $html = $account === null || !may_see_site($db, $config, $account) ? null
        : hosted_page_html($db, $config, $account, $name);
    if ($html === null) {
        not_found();
        return;
    }
    $html = preg_replace('/href=(["\'])\/\?p=/i', 'href=$1', $html);
    // Pictures under the site's name, or under a name it had when the page was published.
    $names = array_map(static fn (string $n): string => preg_quote($n, '#'),
        [$account['unix_name'], ...former_names($db, (int) $account['id'])]);
    $html = preg_replace('#https?://[^"\'\s<>()]*/tavosites/(?:' . implode('|', $names) . ')/(?=tavo_img)#i',
        '', $html);
    send_page($html);
}
