<?php
// Forgotten passwords. Only password hashes are kept, so the service cannot send a password
// back: it mails a link that can be used once, within an hour, to set a new one.

declare(strict_types=1);

const PASSWORD_LINK_LIFETIME = 3600;
const SHORTEST_NEW_PASSWORD = 5;

function is_email_address(string $email): bool
{
    return strlen($email) <= 254 && preg_match('/\A[^@\s]+@[^@\s]+\z/', $email) === 1;
}

function accounts_with_email(PDO $db, string $email): array
{
    $query = $db->prepare('SELECT id FROM accounts WHERE email_key = ?');
    $query->execute([email_key($email)]);
    return $query->fetchAll(PDO::FETCH_COLUMN);
}

// Sends the link when the address has an account; true when nothing went wrong. An unknown
// address is answered like a known one, so the reply tells nobody which addresses exist.
// Mails to one address, and from one sender, are limited.
function send_password_link(PDO $db, Config $config, string $email): bool
{
    $subjects = ['mail' => email_key($email), 'address-mail' => client_address($config)];
    check_limits($db, $subjects);
    count_attempt($db, $subjects);
    if (accounts_with_email($db, $email) === []) {
        return true;
    }
    $baseUrl = $config->serviceBaseUrl();
    if ($baseUrl === null) {
        error_log('tavo hosting: base_url is not set, no password link can be mailed');
        return false;
    }
    $token = bin2hex(random_bytes(32));
    $db->prepare('DELETE FROM password_links WHERE expires_at < ?')->execute([time()]);
    $db->prepare('INSERT INTO password_links (token_hash, email_key, expires_at) VALUES (?, ?, ?)')
        ->execute([hash('sha256', $token), email_key($email), time() + PASSWORD_LINK_LIFETIME]);

    $link = $baseUrl . '/zeb/setpassword.php?token=' . $token;
    $subject = 'Set a new password for your Tavo site';
    $body = "Somebody asked for a new password for the Tavo site of $email.\r\n\r\n"
        . "Open this link within an hour to choose a new password (it works once):\r\n"
        . "$link\r\n\r\n"
        . "If it was not you, ignore this message: your password stays as it is.\r\n";
    if ($config->mailLog !== '') {
        $entry = "To: $email\r\nSubject: $subject\r\n\r\n$body\r\n";
        // The log holds the links' secrets: for the service's own user only.
        $written = file_put_contents($config->mailLog, $entry, FILE_APPEND | LOCK_EX) !== false;
        @chmod($config->mailLog, 0600);
        return $written;
    }
    return mail($email, $subject, $body, ['From' => $config->mailFrom]);
}

// The e-mail address a link stands for, or null when it is unknown, used or expired.
function password_link_email(PDO $db, string $token): ?string
{
    if (preg_match('/\A[0-9a-f]{64}\z/', $token) !== 1) {
        return null;
    }
    $query = $db->prepare('SELECT email_key FROM password_links WHERE token_hash = ? AND expires_at >= ?');
    $query->execute([hash('sha256', $token), time()]);
    $email = $query->fetchColumn();
    return $email === false ? null : (string) $email;
}

// Sets the new password on every site of the address and uses the link up. The counts of
// wrong passwords for the address and its sites start again: the owner is back in.
function use_password_link(PDO $db, string $token, string $password): bool
{
    $email = password_link_email($db, $token);
    if ($email === null) {
        return false;
    }
    in_transaction($db, static function () use ($db, $email, $password): void {
        $db->prepare('UPDATE accounts SET password_hash = ?, updated_at = ? WHERE email_key = ?')
            ->execute([password_hash($password, PASSWORD_DEFAULT), time(), $email]);
        $db->prepare('DELETE FROM password_links WHERE email_key = ?')->execute([$email]);
        clear_attempts($db, 'password', 'email:' . $email);
        foreach (accounts_with_email($db, $email) as $id) {
            clear_attempts($db, 'password', 'site:' . $id);
        }
    });
    return true;
}
