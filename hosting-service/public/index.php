<?php
// The one entry of the hosting service: every address comes here (the router of "php -S", the
// fallback resource of an ordinary web server) and is dispatched below. No other PHP file is
// reachable, and uploaded files are never run.

declare(strict_types=1);

$lib = dirname(__DIR__) . '/lib';
foreach (['config', 'names', 'database', 'page_list', 'accounts', 'wrapper', 'password_links',
    'responses', 'hosted_sites', 'site_map', 'endpoints', 'set_password_page'] as $part) {
    require $lib . '/' . $part . '.php';
}

function dispatch(PDO $db, Config $config, string $path): void
{
    // A site's own host: <short name>.<site domain>.
    $host = strtolower(preg_replace('/:[0-9]+\z/', '', $_SERVER['HTTP_HOST'] ?? ''));
    $suffix = '.' . $config->siteDomain;
    if (str_ends_with($host, $suffix) && strlen($host) > strlen($suffix)) {
        $label = substr($host, 0, -strlen($suffix));
        $account = is_site_name($label) ? find_account($db, $label) : null;
        if ($account === null) {
            not_found();
        } elseif (!serve_site_map($db, $config, $account, substr($path, 1), '')) {
            serve_site($db, $config, $account, substr($path, 1), '');
        }
        return;
    }

    $parts = explode('/', substr($path, 1));
    if ($parts[0] === 'zeb') {
        if (count($parts) === 5 && $parts[1] === 'templates' && preg_match('/\A[0-9]{1,3}\z/', $parts[2]) === 1
            && $parts[3] === 'bin') {
            send_file($config->templatesDir() . '/' . $parts[2] . '/bin', $parts[4], DESIGN_TYPES);
        } elseif (count($parts) === 2 && isset(ENDPOINTS[$parts[1]])) {
            reply((ENDPOINTS[$parts[1]])($db, $config));
        } elseif (count($parts) === 2 && $parts[1] === 'setpassword.php') {
            set_password_page($db);
        } else {
            not_found();
        }
        return;
    }
    if (count($parts) === 3 && ($parts[0] === 'tavosites' || $parts[0] === 'sites')) {
        $known = is_site_name($parts[1]);
        $account = $known && $parts[0] === 'tavosites' ? find_account_by_any_name($db, $parts[1])
            : ($known ? find_account($db, $parts[1]) : null);
        if ($account === null) {
            not_found();
        } elseif ($parts[0] === 'tavosites') {
            // The pictures a published page addresses on the service itself, also under a
            // name the site had when the page was published.
            $parts[2] === '' ? not_found() : serve_site($db, $config, $account, $parts[2], '');
        } else {
            // Development: a site without a host name of its own.
            $root = '/sites/' . $account['unix_name'];
            serve_site_map($db, $config, $account, $parts[2], $root)
                || serve_site($db, $config, $account, $parts[2], $root);
        }
        return;
    }
    if (count($parts) === 2 && $parts[0] === 'sites') {
        header('Location: /sites/' . rawurlencode($parts[1]) . '/', true, 301);
        return;
    }
    if (count($parts) === 2 && str_ends_with($parts[1], '.html')) {
        serve_page_for_builder($db, $config, $parts[0], substr($parts[1], 0, -5));
        return;
    }
    if ($path === '/') {
        send_html('<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>Tavo hosting</title>'
            . '</head><body><h1>Tavo hosting</h1><p>Sites published with Tavo Website Builder live here.</p>'
            . '</body></html>');
        return;
    }
    not_found();
}

$config = Config::load();
try {
    $path = rawurldecode(explode('?', (string) ($_SERVER['REQUEST_URI'] ?? '/'), 2)[0]);
    dispatch(open_database($config), $config, str_starts_with($path, '/') ? $path : '/' . $path);
} catch (Throwable $error) {
    error_log('tavo hosting: ' . $error->getMessage());
    if (!headers_sent()) {
        http_response_code(500);
        header('Content-Type: text/plain; charset=utf-8');
    }
}
