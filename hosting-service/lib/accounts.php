<?php
// Sites and their accounts: short names, their folders, renames, account updates, login.

declare(strict_types=1);

const MOST_NAME_NUMBERS = 10000;

function site_folder(Config $config, string $unixName): string
{
    return $config->sitesDir() . '/' . $unixName;
}

// A name is taken by an account of any letter case, by a name a site had before (except for
// that site itself), and by a folder already in the sites folder (left there by hand or by an
// upload).
function is_name_free(PDO $db, Config $config, string $name, int $forAccount = 0): bool
{
    // The program turns every "bin/" of a page into the design's address, also the one
    // ending the folder part of "/tavosites/robin/tavo_img1.jpg": such a site would lose its
    // pictures, so it gets the next number instead.
    if (str_ends_with($name, 'bin')) {
        return false;
    }
    if (is_reserved_site_name($name) || find_account($db, $name) !== null) {
        return false;
    }
    $former = find_account_by_any_name($db, $name);
    if ($former !== null && (int) $former['id'] !== $forAccount) {
        return false;
    }
    return !file_exists(site_folder($config, $name))
        && !file_exists(site_folder($config, strtolower($name)));
}

// The name itself when free, else the name followed by the first free number from 2.
function free_name(PDO $db, Config $config, string $name, int $forAccount = 0): ?string
{
    for ($n = 1; $n <= MOST_NAME_NUMBERS; ++$n) {
        $candidate = $n === 1 ? $name : $name . $n;
        if (strlen($candidate) > LONGEST_SITE_NAME) {
            return null;
        }
        if (is_name_free($db, $config, $candidate, $forAccount)) {
            return $candidate;
        }
    }
    return null;
}

function make_site_folder(Config $config, string $unixName): bool
{
    $folder = site_folder($config, $unixName);
    // Group-writable: the FTP server's account writes into it.
    return is_dir($folder) || @mkdir($folder, 0775, true);
}

// Creates the address: an account row and its folder. Null when no name can be had.
function create_site(PDO $db, Config $config, string $wanted): ?string
{
    for ($attempt = 0; $attempt < 5; ++$attempt) {
        $name = free_name($db, $config, $wanted);
        if ($name === null) {
            return null;
        }
        try {
            $db->prepare('INSERT INTO accounts (unix_name, updated_at) VALUES (?, ?)')
                ->execute([$name, time()]);
        } catch (PDOException $e) {
            continue; // taken meanwhile by another request
        }
        if (!make_site_folder($config, $name)) {
            $db->prepare('DELETE FROM accounts WHERE unix_name = ?')->execute([$name]);
            return null;
        }
        return $name;
    }
    return null;
}

// An address asked for and never used: no account details, no page list.
function is_unclaimed(PDO $db, array $account): bool
{
    if ($account['email'] !== '' || $account['password_hash'] !== '') {
        return false;
    }
    $query = $db->prepare('SELECT COUNT(*) FROM pages WHERE account_id = ?');
    $query->execute([$account['id']]);
    return (int) $query->fetchColumn() === 0;
}

// Renames a site and moves its folder. Returns the name the site has afterwards, or null.
function rename_site(PDO $db, Config $config, string $oldName, string $newName): ?string
{
    $account = find_account($db, $oldName);
    if ($account === null) {
        return null;
    }
    $current = $account['unix_name'];
    if (strcasecmp($current, $newName) !== 0) {
        $holder = find_account($db, $newName);
        // The program asks for a rename right after it was given a new address of that name:
        // the address is already the one wanted, and the old name may be somebody else's.
        if ($holder !== null && is_unclaimed($db, $holder) && !is_unclaimed($db, $account)) {
            return $holder['unix_name'];
        }
        $newName = free_name($db, $config, $newName, (int) $account['id']);
        if ($newName === null) {
            return null;
        }
    } elseif ($current === $newName) {
        return $current;
    }

    $from = site_folder($config, $current);
    $to = site_folder($config, $newName);
    if (is_dir($from)) {
        // A change of letter case alone goes through a neutral name on case-blind disks.
        $step = $from . '.renaming';
        if (!@rename($from, $step) || !@rename($step, $to)) {
            return null;
        }
    } elseif (!make_site_folder($config, $newName)) {
        return null;
    }
    try {
        $db->beginTransaction();
        $db->prepare('UPDATE accounts SET unix_name = ?, updated_at = ? WHERE id = ?')
            ->execute([$newName, time(), $account['id']]);
        $db->prepare('DELETE FROM former_names WHERE name = ?')->execute([$newName]);
        if (strcasecmp($current, $newName) !== 0) {
            $db->prepare('INSERT OR REPLACE INTO former_names (name, account_id) VALUES (?, ?)')
                ->execute([$current, $account['id']]);
        }
        $db->commit();
    } catch (PDOException $e) {
        $db->rollBack();
        @rename($to, $from);
        return null;
    }
    return $newName;
}

const ACCOUNT_PARAMETERS = [
    'fname' => 'first_name', 'lname' => 'last_name', 'email' => 'email',
    'domain' => 'domain', 'ftphost' => 'ftp_host', 'ftpusername' => 'ftp_username',
    'ftppassword' => 'ftp_password', 'ftpport' => 'ftp_port', 'ftppath' => 'ftp_path',
    'hostingpackage' => 'hosting_package',
];
const HOSTING_PACKAGES = ['basic', 'silver', 'gold'];
const LONGEST_ACCOUNT_VALUE = 255;

// Stores the account sent by the program. Null when a value is unusable.
function update_account(PDO $db, array $account, array $query): ?string
{
    $values = [];
    foreach (ACCOUNT_PARAMETERS as $parameter => $column) {
        $value = $query[$parameter] ?? '';
        if (!is_string($value) || strlen($value) > LONGEST_ACCOUNT_VALUE) {
            return null;
        }
        $values[$column] = $value;
    }
    $status = $query['tavositestatus'] ?? '';
    $password = $query['password'] ?? '';
    if (!in_array($values['hosting_package'], HOSTING_PACKAGES, true)
        || !in_array($status, ['enable', 'disable'], true)
        || preg_match('/\A[0-9]{0,5}\z/', $values['ftp_port']) !== 1
        || !is_string($password) || strlen($password) > LONGEST_ACCOUNT_VALUE) {
        return null;
    }
    $values['site_status'] = $status;
    // Only a hash is kept; an empty password leaves the account without a login.
    $values['password_hash'] = $account['password_hash'];
    if ($password === '') {
        $values['password_hash'] = '';
    } elseif (!password_verify($password, $account['password_hash'])) {
        $values['password_hash'] = password_hash($password, PASSWORD_DEFAULT);
    }
    $values['updated_at'] = time();

    $assignments = implode(', ', array_map(static fn ($c) => "$c = ?", array_keys($values)));
    $db->prepare("UPDATE accounts SET $assignments WHERE id = ?")
        ->execute([...array_values($values), $account['id']]);
    return $account['unix_name'];
}

// The account an e-mail address and password open: of several sites with that address, the
// one saved last whose password matches.
function login_account(PDO $db, string $email, string $password): ?array
{
    if ($password === '') {
        return null;
    }
    $query = $db->prepare('SELECT * FROM accounts WHERE email = ? COLLATE NOCASE AND email <> \'\''
        . ' ORDER BY updated_at DESC, id DESC');
    $query->execute([trim($email)]);
    foreach ($query->fetchAll() as $account) {
        if ($account['password_hash'] !== '' && password_verify($password, $account['password_hash'])) {
            return $account;
        }
    }
    return null;
}
