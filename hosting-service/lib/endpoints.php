<?php
// The program's endpoints under "/zeb/". Every reply is plain text in the form the program
// reads; an empty reply is the program's sign of a failure.

declare(strict_types=1);

// A query value; arrays ("id[]=") and absent values are empty.
function query_value(string $name): string
{
    $value = $_GET[$name] ?? '';
    return is_string($value) ? $value : '';
}

function endpoint_login(PDO $db, Config $config): string
{
    $password = query_value('password');
    $account = login_account($db, query_value('email'), $password);
    if ($account === null) {
        return '';
    }
    return account_reply_text($account, $password, load_pages($db, (int) $account['id']));
}

function endpoint_emailpassword(PDO $db, Config $config): string
{
    $email = trim(query_value('email'));
    if (!is_email_address($email)) {
        return '';
    }
    return send_password_link($db, $config, $email) ? 'done' : '';
}

function endpoint_newunix(PDO $db, Config $config): string
{
    $wanted = query_value('id');
    return is_site_name($wanted) ? (create_site($db, $config, $wanted) ?? '') : '';
}

function endpoint_changeunix(PDO $db, Config $config): string
{
    $old = query_value('oldid');
    $new = query_value('newid');
    if (!is_site_name($old) || !is_site_name($new)) {
        return '';
    }
    return rename_site($db, $config, $old, $new) ?? '';
}

function endpoint_updateacc(PDO $db, Config $config): string
{
    $old = query_value('oldid');
    $name = query_value('unixname');
    if (!is_site_name($old) || !is_site_name($name)) {
        return '';
    }
    // A different name renames the site first, as changeunix.php does.
    $current = $name === $old ? $old : rename_site($db, $config, $old, $name);
    $account = $current === null ? null : find_account($db, $current);
    return $account === null ? '' : (update_account($db, $account, $_GET) ?? '');
}

function endpoint_updatepages(PDO $db, Config $config): string
{
    $name = query_value('id');
    $account = is_site_name($name) ? find_account($db, $name) : null;
    $pages = $account === null ? null : parse_page_list(query_value('pages'));
    if ($pages === null) {
        return '';
    }
    store_pages($db, (int) $account['id'], $pages);
    return 'done';
}

const ENDPOINTS = [
    'login.php' => 'endpoint_login',
    'emailpassword.php' => 'endpoint_emailpassword',
    'newunix.php' => 'endpoint_newunix',
    'changeunix.php' => 'endpoint_changeunix',
    'updateacc.php' => 'endpoint_updateacc',
    'updatepages.php' => 'endpoint_updatepages',
];
