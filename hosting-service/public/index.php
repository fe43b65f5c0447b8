<?php
// The one entry of the hosting service: every address comes here (the router of "php -S", the
// fallback resource of an ordinary web server) and is dispatched below. No other PHP file is
// reachable, and uploaded files are never run.

declare(strict_types=1);

require dirname(__DIR__) . '/lib/service.php';

// Whether the request is for the address of a site, <short name>.<site domain>, rather than
// for the service itself (which may live under the same domain).
function site_label(Config $config): ?string
{
    $host = strtolower(preg_replace('/:[0-9]+\z/', '', (string) ($_SERVER['HTTP_HOST'] ?? '')));
    $suffix = '.' . $config->siteDomain;
    if ($host === $config->serviceHost() || !str_ends_with($host, $suffix) || strlen($host) <= strlen($suffix)) {
        return null;
    }
    return substr($host, 0, -strlen($suffix));
}

function dispatch(PDO $db, Config $config, string $path): void
{
    $label = site_label($config);
    if ($label !== null) {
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
            answer_endpoint($db, $config, $parts[1]);
        } elseif (count($parts) === 2 && $parts[1] === 'setpassword.php') {
            set_password_page($db);
        } else {
            not_found();
        }
        return;
    }
    if (count($parts) === 3 && $parts[0] === 'tavosites') {
        // The pictures a published page addresses on the service itself, also under a name
        // the site had when the page was published.
        $account = is_site_name($parts[1]) ? find_account_by_any_name($db, $parts[1]) : null;
        $account === null || $parts[2] === '' ? not_found() : serve_site($db, $config, $account, $parts[2], '');
        return;
    }
    if ($config->development && $parts[0] === 'sites') {
        serve_development_site($db, $config, $parts);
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

// Development only, where no host name reaches a site: the site answers below
// /sites/<name>/ on the service's own address. Off otherwise, so no published page ever runs
// its scripts on the service's own origin.
function serve_development_site(PDO $db, Config $config, array $parts): void
{
    if (count($parts) === 2) {
        header('Location: /sites/' . rawurlencode($parts[1]) . '/', true, 301);
        return;
    }
    $account = count($parts) === 3 && is_site_name($parts[1]) ? find_account($db, $parts[1]) : null;
    if ($account === null) {
        not_found();
        return;
    }
    $root = '/sites/' . $account['unix_name'];
    serve_site_map($db, $config, $account, $parts[2], $root)
        || serve_site($db, $config, $account, $parts[2], $root);
}

// Files the service writes (database, mail log, site folders) are for its own user only.
umask(0077);
$config = Config::load();
try {
    $path = rawurldecode(explode('?', (string) ($_SERVER['REQUEST_URI'] ?? '/'), 2)[0]);
    dispatch(connect_database($config), $config, str_starts_with($path, '/') ? $path : '/' . $path);
} catch (Refusal $refusal) {
    // Too many wrong passwords while proving who may see a switched-off site.
    http_response_code(429);
    header('Retry-After: ' . max(1, $refusal->retryAfter));
    header('Content-Type: text/plain; charset=utf-8');
} catch (Throwable $error) {
    error_log('tavo hosting: ' . $error->getMessage());
    if (!headers_sent()) {
        http_response_code(500);
        header('Content-Type: text/plain; charset=utf-8');
    }
}
