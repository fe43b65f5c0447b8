<?php
// The service's database: one SQLite file outside every site's folder, reached only through
// prepared statements.

declare(strict_types=1);

function open_database(Config $config): PDO
{
    if (!is_dir($config->dataDir)) {
        mkdir($config->dataDir, 0770, true);
    }
    $db = new PDO('sqlite:' . $config->databaseFile(), null, null, [
        PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION,
        PDO::ATTR_DEFAULT_FETCH_MODE => PDO::FETCH_ASSOC,
        PDO::ATTR_EMULATE_PREPARES => false,
    ]);
    // Several requests may write at once under a real web server.
    $db->exec('PRAGMA busy_timeout = 5000');
    $db->exec('PRAGMA foreign_keys = ON');
    $db->exec('PRAGMA journal_mode = WAL');
    $db->exec(<<<'SQL'
        CREATE TABLE IF NOT EXISTS accounts (
            id INTEGER PRIMARY KEY,
            unix_name TEXT NOT NULL UNIQUE COLLATE NOCASE,
            first_name TEXT NOT NULL DEFAULT '',
            last_name TEXT NOT NULL DEFAULT '',
            email TEXT NOT NULL DEFAULT '',
            password_hash TEXT NOT NULL DEFAULT '',
            site_status TEXT NOT NULL DEFAULT 'enable',
            domain TEXT NOT NULL DEFAULT '',
            ftp_host TEXT NOT NULL DEFAULT '',
            ftp_username TEXT NOT NULL DEFAULT '',
            ftp_password TEXT NOT NULL DEFAULT '',
            ftp_port TEXT NOT NULL DEFAULT '21',
            ftp_path TEXT NOT NULL DEFAULT '',
            hosting_package TEXT NOT NULL DEFAULT 'basic',
            updated_at INTEGER NOT NULL DEFAULT 0
        )
        SQL);
    $db->exec('CREATE INDEX IF NOT EXISTS accounts_email ON accounts (email COLLATE NOCASE)');
    $db->exec(<<<'SQL'
        CREATE TABLE IF NOT EXISTS pages (
            account_id INTEGER NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
            position INTEGER NOT NULL,
            file_name TEXT NOT NULL,
            label TEXT NOT NULL, window_title TEXT NOT NULL, description TEXT NOT NULL,
            keywords TEXT NOT NULL, heading TEXT NOT NULL,
            text1 TEXT NOT NULL, text2 TEXT NOT NULL, text3 TEXT NOT NULL,
            text4 TEXT NOT NULL, text5 TEXT NOT NULL, text6 TEXT NOT NULL,
            show_in_menu TEXT NOT NULL, is_home_page TEXT NOT NULL, changed TEXT NOT NULL,
            PRIMARY KEY (account_id, position)
        )
        SQL);
    // Names a site had before a rename: its published pages still address their pictures
    // under the old name until they are published again.
    $db->exec(<<<'SQL'
        CREATE TABLE IF NOT EXISTS former_names (
            name TEXT PRIMARY KEY COLLATE NOCASE,
            account_id INTEGER NOT NULL REFERENCES accounts (id) ON DELETE CASCADE
        )
        SQL);
    $db->exec(<<<'SQL'
        CREATE TABLE IF NOT EXISTS password_links (
            token_hash TEXT PRIMARY KEY,
            email TEXT NOT NULL,
            expires_at INTEGER NOT NULL
        )
        SQL);
    return $db;
}

function find_account(PDO $db, string $unixName): ?array
{
    $query = $db->prepare('SELECT * FROM accounts WHERE unix_name = ?');
    $query->execute([$unixName]);
    $row = $query->fetch();
    return $row === false ? null : $row;
}

// The site that has or had the name.
function find_account_by_any_name(PDO $db, string $name): ?array
{
    $account = find_account($db, $name);
    if ($account !== null) {
        return $account;
    }
    $query = $db->prepare('SELECT accounts.* FROM accounts JOIN former_names ON accounts.id = former_names.account_id'
        . ' WHERE former_names.name = ?');
    $query->execute([$name]);
    $row = $query->fetch();
    return $row === false ? null : $row;
}
