<?php
// Every part of the service, for the web entry and the command-line tools alike.

declare(strict_types=1);

foreach (['config', 'text_encoding', 'names', 'refusal', 'database', 'migrations', 'requests', 'rate_limits',
    'ownership', 'page_list', 'accounts', 'wrapper', 'password_links', 'responses', 'hosted_sites', 'site_map', 'endpoints',
    'set_password_page'] as $part) {
    require __DIR__ . '/' . $part . '.php';
}
