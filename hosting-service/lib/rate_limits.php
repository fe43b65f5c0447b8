<?php
// Limits on what can be tried over and over: wrong passwords (per account and per address),
// new addresses, password mails. Counted in the database, so every server behind a load
// balancer sees the same counts. A limit ends by itself after its window; the password mail
// clears an account's count, so its owner is never locked out for long.

declare(strict_types=1);

// kind => [most attempts, window in seconds]
const RATE_LIMITS = [
    'password' => [10, 900],        // wrong passwords for one account (login or proof)
    'address-password' => [30, 900], // wrong passwords from one address, any account
    'newunix' => [20, 3600],        // new addresses from one address
    'mail' => [5, 3600],            // password mails for one e-mail address
    'address-mail' => [20, 3600],   // password mails from one address
];

function attempts_within(PDO $db, string $kind, string $subject): int
{
    $query = $db->prepare('SELECT COUNT(*) FROM attempts WHERE kind = ? AND subject = ? AND at > ?');
    $query->execute([$kind, $subject, time() - RATE_LIMITS[$kind][1]]);
    return (int) $query->fetchColumn();
}

// Refuses with the time to wait when any of the subjects (kind => subject) is used up; $most,
// when given, replaces the limits' own counts.
function check_limits(PDO $db, array $subjects, ?int $most = null): void
{
    foreach ($subjects as $kind => $subject) {
        [$limit, $window] = RATE_LIMITS[$kind];
        if (attempts_within($db, $kind, $subject) < ($most ?? $limit)) {
            continue;
        }
        $oldest = $db->prepare('SELECT MIN(at) FROM attempts WHERE kind = ? AND subject = ? AND at > ?');
        $oldest->execute([$kind, $subject, time() - $window]);
        $wait = max(1, (int) $oldest->fetchColumn() + $window - time() + 1);
        throw new Refusal(Refusal::TOO_MANY_ATTEMPTS, $wait);
    }
}

function count_attempt(PDO $db, array $subjects): void
{
    $now = time();
    $insert = $db->prepare('INSERT INTO attempts (kind, subject, at) VALUES (?, ?, ?)');
    foreach ($subjects as $kind => $subject) {
        $insert->execute([$kind, $subject, $now]);
    }
    // Now and then the counts of windows long past go.
    if (random_int(0, 99) === 0) {
        $db->prepare('DELETE FROM attempts WHERE at < ?')->execute([$now - 86400]);
    }
}

function clear_attempts(PDO $db, string $kind, string $subject): void
{
    $db->prepare('DELETE FROM attempts WHERE kind = ? AND subject = ?')->execute([$kind, $subject]);
}
