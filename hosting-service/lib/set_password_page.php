<?php
// The page the one-time link of the password mail opens: a new password, twice.

declare(strict_types=1);

function set_password_page(PDO $db): void
{
    $token = $_SERVER['REQUEST_METHOD'] === 'POST' ? ($_POST['token'] ?? '') : ($_GET['token'] ?? '');
    $token = is_string($token) ? $token : '';
    if (password_link_email($db, $token) === null) {
        http_response_code(404);
        password_page('<p>This link has expired or was used already. Ask for a new one in Tavo Website Builder.</p>');
        return;
    }
    $message = '';
    if ($_SERVER['REQUEST_METHOD'] === 'POST') {
        $password = is_string($_POST['password'] ?? null) ? $_POST['password'] : '';
        $confirm = is_string($_POST['confirm'] ?? null) ? $_POST['confirm'] : '';
        if (strlen($password) < SHORTEST_NEW_PASSWORD || strlen($password) > LONGEST_ACCOUNT_VALUE) {
            $message = 'Please choose a password of at least ' . SHORTEST_NEW_PASSWORD . ' characters.';
        } elseif ($password !== $confirm) {
            $message = 'The two passwords differ.';
        } elseif (use_password_link($db, $token, $password)) {
            password_page('<p>Your new password is set. Log in with it in Tavo Website Builder.</p>');
            return;
        }
    }
    password_page(($message === '' ? '' : '<p class="error">' . escape_html($message) . '</p>')
        . '<form method="post" action="/zeb/setpassword.php">'
        . '<input type="hidden" name="token" value="' . escape_html($token) . '">'
        . '<label>New password <input type="password" name="password" autocomplete="new-password"></label>'
        . '<label>Confirm <input type="password" name="confirm" autocomplete="new-password"></label>'
        . '<button type="submit">Set password</button></form>');
}

function password_page(string $body): void
{
    header('Referrer-Policy: no-referrer'); // the address holds the link's secret
    send_html('<!DOCTYPE html><html lang="en"><head><meta charset="utf-8">'
        . '<meta name="viewport" content="width=device-width, initial-scale=1">'
        . '<title>New password</title><style>body{font-family:sans-serif;max-width:26em;margin:4em auto;color:#333}'
        . 'label{display:block;margin:1em 0}input{display:block;width:100%;padding:.4em;margin-top:.3em}'
        . '.error{color:#b00}button{padding:.5em 1.2em}</style></head><body><h1>New password</h1>'
        . $body . '</body></html>');
}
