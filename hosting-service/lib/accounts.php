<?php
// Sites and their accounts: short names, their folders, renames, account updates, login.

declare(strict_types=1);

const MOST_NAME_NUMBERS = 10000;
const LONGEST_ACCOUNT_VALUE = 255;

function site_folder(Config $config, string $unixName): string
{
    return $config->sitesDir() . '/' . $unixName;
}

// The keys of the names in use that begin with $prefix: current names, and names sites had
// before (except those of $forAccount, which stay its own).
function names_in_use(PDO $db, string $prefix, int $forAccount): array
{
    $like = name_key($prefix) . '%';
    $query = $db->prepare('SELECT unix_name_key FROM accounts WHERE unix_name_key LIKE ?'
        . ' UNION SELECT name_key FROM former_names WHERE name_key LIKE ? AND account_id <> ?');
    $query->execute([$like, $like, $forAccount]);
    return array_flip($query->fetchAll(PDO::FETCH_COLUMN));
}

// A name is taken by an account of any letter case, by a name a site had before (except for
// that site itself), by the service's own names, and by a folder already in the sites folder
// (left there by hand or by an upload). The name itself when free, else the name followed by
// the first free number from 2; null when none fits. Call it holding the write lock.
function free_name(PDO $db, Config $config, string $name, int $forAccount = 0): ?string
{
    $taken = names_in_use($db, $name, $forAccount);
    for ($n = 1; $n <= MOST_NAME_NUMBERS; ++$n) {
        $candidate = $n === 1 ? $name : $name . $n;
        if (strlen($candidate) > LONGEST_SITE_NAME) {
            return null;
        }
        // The program turns every "bin/" of a page into the design's address, also the one
        // ending the folder part of "/tavosites/robin/tavo_img1.jpg": such a site would lose
        // its pictures, so it gets the next number instead.
        if (str_ends_with($candidate, 'bin') || is_reserved_site_name($config, $candidate)
            || isset($taken[name_key($candidate)])) {
            continue;
        }
        if (!file_exists(site_folder($config, $candidate)) && !file_exists(site_folder($config, strtolower($candidate)))) {
            return $candidate;
        }
    }
    return null;
}

function make_site_folder(Config $config, string $unixName): bool
{
    $folder = site_folder($config, $unixName);
    return is_dir($folder) || @mkdir($folder, 0700, true);
}

// Creates the address, owned from the start by the e-mail address and password given: an
// account row and its folder. Returns the name given.
function create_site(PDO $db, Config $config, string $wanted, string $email, string $password): string
{
    return with_write_lock($db, static function () use ($db, $config, $wanted, $email, $password): string {
        $name = free_name($db, $config, $wanted);
        if ($name === null) {
            refuse(Refusal::NO_FREE_NAME);
        }
        $db->prepare('INSERT INTO accounts (unix_name, unix_name_key, email, email_key, password_hash, updated_at)'
            . ' VALUES (?, ?, ?, ?, ?, ?)')
            ->execute([$name, name_key($name), $email, email_key($email),
                password_hash($password, PASSWORD_DEFAULT), time()]);
        if (!make_site_folder($config, $name)) {
            throw new RuntimeException('the folder of ' . $name . ' could not be made');
        }
        return $name;
    });
}

// Renames the owner's site and moves its folder. Returns the name the site has afterwards.
function rename_site(PDO $db, Config $config, array $owned, string $newName): string
{
    return with_write_lock($db, static function () use ($db, $config, $owned, $newName): string {
        $account = find_account($db, $owned['unix_name']);
        if ($account === null || (int) $account['id'] !== (int) $owned['id']) {
            refuse(Refusal::UNKNOWN_SITE); // renamed or gone meanwhile
        }
        $current = $account['unix_name'];
        if ($current === $newName) {
            return $current;
        }
        if (name_key($current) !== name_key($newName)) {
            $newName = free_name($db, $config, $newName, (int) $account['id']);
            if ($newName === null) {
                refuse(Refusal::NO_FREE_NAME);
            }
        }
        $db->prepare('UPDATE accounts SET unix_name = ?, unix_name_key = ?, updated_at = ? WHERE id = ?')
            ->execute([$newName, name_key($newName), time(), $account['id']]);
        $db->prepare('DELETE FROM former_names WHERE name_key = ?')->execute([name_key($newName)]);
        if (name_key($current) !== name_key($newName)) {
            $db->prepare('INSERT INTO former_names (name_key, account_id) VALUES (?, ?)'
                . ' ON CONFLICT (name_key) DO UPDATE SET account_id = excluded.account_id')
                ->execute([name_key($current), $account['id']]);
        }
        move_site_folder($config, $current, $newName);
        return $newName;
    });
}

// Throws when the folder cannot be moved, so the rename is undone with it.
function move_site_folder(Config $config, string $from, string $to): void
{
    $source = site_folder($config, $from);
    $target = site_folder($config, $to);
    if (!is_dir($source)) {
        if (!make_site_folder($config, $to)) {
            throw new RuntimeException('the folder of ' . $to . ' could not be made');
        }
        return;
    }
    // A change of letter case alone goes through a neutral name on case-blind disks.
    $step = $source . '.renaming';
    if (!@rename($source, $step)) {
        throw new RuntimeException('the folder of ' . $from . ' could not be moved');
    }
    if (!@rename($step, $target)) {
        @rename($step, $source);
        throw new RuntimeException('the folder of ' . $from . ' could not be moved');
    }
}

const ACCOUNT_PARAMETERS = [
    'fname' => 'first_name', 'lname' => 'last_name', 'email' => 'email',
    'domain' => 'domain', 'ftphost' => 'ftp_host', 'ftpusername' => 'ftp_username',
    'ftppassword' => 'ftp_password', 'ftpport' => 'ftp_port', 'ftppath' => 'ftp_path',
    'hostingpackage' => 'hosting_package',
];
const HOSTING_PACKAGES = ['basic', 'silver', 'gold'];

function email_key(string $email): string
{
    return strtolower(trim($email));
}

// Stores the account sent by its owner; $values are the request's values by parameter name.
function update_account(PDO $db, array $account, array $values): string
{
    $columns = [];
    foreach (ACCOUNT_PARAMETERS as $parameter => $column) {
        $value = $values[$parameter] ?? '';
        if (strlen($value) > LONGEST_ACCOUNT_VALUE) {
            refuse(Refusal::BAD_VALUE);
        }
        $columns[$column] = $value;
    }
    $status = $values['tavositestatus'] ?? '';
    $password = $values['password'] ?? '';
    if (!in_array($columns['hosting_package'], HOSTING_PACKAGES, true)
        || !in_array($status, ['enable', 'disable'], true)
        || preg_match('/\A[0-9]{0,5}\z/', $columns['ftp_port']) !== 1
        || strlen($password) > LONGEST_ACCOUNT_VALUE) {
        refuse(Refusal::BAD_VALUE);
    }
    // Without a password nobody could ever prove the site is theirs again.
    if ($password === '') {
        refuse(Refusal::NO_PASSWORD);
    }
    $columns['site_status'] = $status;
    $columns['email_key'] = email_key($columns['email']);
    // Only a hash is kept.
    $columns['password_hash'] = verify_password($password, $account['password_hash'])
        ? $account['password_hash'] : password_hash($password, PASSWORD_DEFAULT);
    $columns['updated_at'] = time();

    $assignments = implode(', ', array_map(static fn ($c) => "$c = ?", array_keys($columns)));
    $db->prepare("UPDATE accounts SET $assignments WHERE id = ?")
        ->execute([...array_values($columns), $account['id']]);
    return $account['unix_name'];
}

// The account an e-mail address and password open: of several sites with that address, the
// one saved last whose password matches. Wrong passwords count toward the limits.
function login_account(PDO $db, Config $config, string $email, string $password): ?array
{
    $key = email_key($email);
    if ($password === '' || $key === '') {
        return null;
    }
    $subjects = password_subjects('email:' . $key, client_address($config));
    check_limits($db, $subjects);
    $query = $db->prepare('SELECT * FROM accounts WHERE email_key = ? ORDER BY updated_at DESC, id DESC');
    $query->execute([$key]);
    foreach ($query->fetchAll() as $account) {
        if (verify_password($password, $account['password_hash'])) {
            return $account;
        }
    }
    count_attempt($db, $subjects);
    return null;
}
