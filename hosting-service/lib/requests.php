<?php
// What a request carries. The program's own requests are POSTs whose body holds the values
// (so no password reaches an address a web server logs) and whose Authorization header holds
// the owner's proof; the GET forms of the original program still reach the reading endpoints.

declare(strict_types=1);

function is_post(): bool
{
    return ($_SERVER['REQUEST_METHOD'] ?? 'GET') === 'POST';
}

// A value of the request as the program sends it (in its code page), in UTF-8: from the body
// of a POST, from the query of a GET. Arrays ("id[]=") and absent values are empty.
function request_value(string $name): string
{
    $value = (is_post() ? $_POST : $_GET)[$name] ?? '';
    return is_string($value) ? windows_1252_to_utf8($value) : '';
}

// The name and password of the Authorization header ("Basic"), or null.
function request_credentials(): ?array
{
    $header = $_SERVER['HTTP_AUTHORIZATION'] ?? $_SERVER['REDIRECT_HTTP_AUTHORIZATION'] ?? '';
    if (is_string($header) && preg_match('/\ABasic\s+([A-Za-z0-9+\/=]+)\s*\z/i', $header, $m) === 1) {
        $decoded = base64_decode($m[1], true);
        if (is_string($decoded) && str_contains($decoded, ':')) {
            [$user, $password] = explode(':', $decoded, 2);
            return [windows_1252_to_utf8($user), windows_1252_to_utf8($password)];
        }
        return null;
    }
    // Apache hands PHP the header already taken apart.
    if (isset($_SERVER['PHP_AUTH_USER'], $_SERVER['PHP_AUTH_PW'])) {
        return [windows_1252_to_utf8((string) $_SERVER['PHP_AUTH_USER']),
            windows_1252_to_utf8((string) $_SERVER['PHP_AUTH_PW'])];
    }
    return null;
}

// The address of the computer that sent the request. Behind a load balancer listed in
// trusted_proxies, the last address it added to X-Forwarded-For.
function client_address(Config $config): string
{
    $address = (string) ($_SERVER['REMOTE_ADDR'] ?? '');
    if (!in_array($address, $config->trustedProxies, true)) {
        return $address;
    }
    $forwarded = array_map('trim', explode(',', (string) ($_SERVER['HTTP_X_FORWARDED_FOR'] ?? '')));
    while ($forwarded !== []) {
        $hop = array_pop($forwarded);
        if ($hop !== '' && !in_array($hop, $config->trustedProxies, true)) {
            return $hop;
        }
    }
    return $address;
}
