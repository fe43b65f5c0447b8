<?php
// Who may change a site: only a request that proves it comes from the site's owner. The proof
// is the site's short name and its password in the request's Authorization header ("Basic"),
// which the program sends over the same connection as the request and never in an address.

declare(strict_types=1);

function verify_password(string $password, string $hash): bool
{
    return $password !== '' && $hash !== '' && password_verify($password, $hash);
}

function password_subjects(string $account, string $address): array
{
    return ['password' => $account, 'address-password' => $address];
}

// The account of the short name when the password is its owner's, checked within the limits
// on wrong passwords.
function check_owner_password(PDO $db, array $account, string $name, string $password, string $address): bool
{
    $subjects = password_subjects('site:' . $account['id'], $address);
    check_limits($db, $subjects);
    if (name_key($name) === $account['unix_name_key'] && verify_password($password, $account['password_hash'])) {
        return true;
    }
    count_attempt($db, $subjects);
    return false;
}

// True when the request's Authorization header names the account's site and holds its
// password. Wrong passwords count toward the limits; over a limit it refuses.
function proves_owner(PDO $db, Config $config, array $account): bool
{
    $credentials = request_credentials();
    if ($credentials === null) {
        return false;
    }
    [$name, $password] = $credentials;
    return check_owner_password($db, $account, $name, $password, client_address($config));
}

// The site of the given short name, for a change its owner asked for: a POST carrying the
// owner's proof. Anything else is refused.
function owned_account(PDO $db, Config $config, string $name): array
{
    if (!is_site_name($name)) {
        refuse(Refusal::BAD_NAME);
    }
    $account = find_account($db, $name);
    if ($account === null) {
        refuse(Refusal::UNKNOWN_SITE);
    }
    if (!is_post() || !proves_owner($db, $config, $account)) {
        refuse(Refusal::NOT_OWNER);
    }
    return $account;
}
