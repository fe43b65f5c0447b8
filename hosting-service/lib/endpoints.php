<?php
// The program's endpoints under "/zeb/". Every reply is plain text in the form the program
// reads; an empty reply is the program's sign of a failure, and a refusal says why in a
// header. Reading (login, the password mail) also answers the original program's GET forms;
// every change needs a POST that proves it comes from the site's owner (ownership.php).

declare(strict_types=1);

function endpoint_login(PDO $db, Config $config): string
{
    $password = request_value('password');
    $account = login_account($db, $config, request_value('email'), $password);
    if ($account === null) {
        return '';
    }
    return account_reply_text($account, $password, load_pages($db, (int) $account['id']));
}

function endpoint_emailpassword(PDO $db, Config $config): string
{
    $email = trim(request_value('email'));
    if (!is_email_address($email)) {
        return '';
    }
    return send_password_link($db, $config, $email) ? 'done' : '';
}

// A new address belongs from the start to the e-mail address and password sent with it; the
// original form, a bare "?id=", would make an address anybody could take, and is refused.
function endpoint_newunix(PDO $db, Config $config): string
{
    $wanted = request_value('id');
    if (!is_site_name($wanted)) {
        refuse(Refusal::BAD_NAME);
    }
    $email = trim(request_value('email'));
    $password = request_value('password');
    if (!is_post() || $password === '') {
        refuse(Refusal::NO_PASSWORD);
    }
    if (strlen($email) > LONGEST_ACCOUNT_VALUE || strlen($password) > LONGEST_ACCOUNT_VALUE) {
        refuse(Refusal::BAD_VALUE);
    }
    $subjects = ['newunix' => client_address($config)];
    check_limits($db, $subjects, $config->newSitesPerHour);
    count_attempt($db, $subjects);
    return create_site($db, $config, $wanted, $email, $password);
}

function endpoint_changeunix(PDO $db, Config $config): string
{
    $new = request_value('newid');
    if (!is_site_name($new)) {
        refuse(Refusal::BAD_NAME);
    }
    return rename_site($db, $config, owned_account($db, $config, request_value('oldid')), $new);
}

function endpoint_updateacc(PDO $db, Config $config): string
{
    $name = request_value('unixname');
    if (!is_site_name($name)) {
        refuse(Refusal::BAD_NAME);
    }
    $account = owned_account($db, $config, request_value('oldid'));
    // A different name renames the site first, as changeunix.php does.
    if ($name !== $account['unix_name']) {
        $account = find_account($db, rename_site($db, $config, $account, $name));
    }
    $values = [];
    foreach ([...array_keys(ACCOUNT_PARAMETERS), 'password', 'tavositestatus'] as $parameter) {
        $values[$parameter] = request_value($parameter);
    }
    return update_account($db, $account, $values);
}

function endpoint_updatepages(PDO $db, Config $config): string
{
    $account = owned_account($db, $config, request_value('id'));
    $pages = parse_page_list(request_value('pages'));
    if ($pages === null) {
        refuse(Refusal::BAD_PAGE_LIST);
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

// Runs one endpoint and sends its reply, or the refusal with its reason.
function answer_endpoint(PDO $db, Config $config, string $endpoint): void
{
    header('X-Tavo-Service: 2');
    try {
        $text = (ENDPOINTS[$endpoint])($db, $config);
    } catch (Refusal $refusal) {
        header('X-Tavo-Refused: ' . $refusal->reason);
        if ($refusal->retryAfter > 0) {
            http_response_code(429);
            header('Retry-After: ' . $refusal->retryAfter);
        }
        $text = '';
    }
    reply($text);
}
