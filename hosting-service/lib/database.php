<?php
// The service's database through PDO: SQLite in one file by default, PostgreSQL when the
// configured DSN names it. The same statements serve both; the schema is made by the
// migrations (hosting-service/migrate), never by a request.

declare(strict_types=1);

function connect_database(Config $config): PDO
{
    $dsn = $config->databaseDsn;
    $options = [
        PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION,
        PDO::ATTR_DEFAULT_FETCH_MODE => PDO::FETCH_ASSOC,
        PDO::ATTR_EMULATE_PREPARES => false,
    ];
    if (str_starts_with($dsn, 'sqlite:')) {
        $file = substr($dsn, strlen('sqlite:'));
        if (!is_dir(dirname($file))) {
            mkdir(dirname($file), 0700, true);
        }
        $db = new PDO($dsn, null, null, $options);
        // Several requests may write at once; each waits for the other rather than failing.
        $db->exec('PRAGMA busy_timeout = 10000');
        $db->exec('PRAGMA foreign_keys = ON');
        return $db;
    }
    // Each PHP-FPM worker keeps its connection: a new one costs more than a page view itself.
    // A request that ends inside a transaction has it rolled back by PDO before the next.
    $options[PDO::ATTR_PERSISTENT] = true;
    $user = $config->databaseUser === '' ? null : $config->databaseUser;
    $password = $config->databasePassword === '' ? null : $config->databasePassword;
    return new PDO($dsn, $user, $password, $options);
}

function is_postgres(PDO $db): bool
{
    return $db->getAttribute(PDO::ATTR_DRIVER_NAME) === 'pgsql';
}

function pdo_transaction(PDO $db, callable $work): mixed
{
    $db->beginTransaction();
    try {
        $result = $work();
        $db->commit();
        return $result;
    } catch (Throwable $error) {
        $db->rollBack();
        throw $error;
    }
}

// Runs $work in a transaction that holds the service's one write lock: a name is looked up
// and taken, or a site renamed, by one request at a time on every server sharing the
// database.
function with_write_lock(PDO $db, callable $work): mixed
{
    if (is_postgres($db)) {
        return pdo_transaction($db, static function () use ($db, $work): mixed {
            $db->query('SELECT pg_advisory_xact_lock(7311988)');
            return $work();
        });
    }
    // SQLite: BEGIN IMMEDIATE takes the writer's lock at once, so two requests never both
    // read a name as free (a busy database is waited for, see connect_database).
    $db->exec('BEGIN IMMEDIATE');
    try {
        $result = $work();
        $db->exec('COMMIT');
        return $result;
    } catch (Throwable $error) {
        $db->exec('ROLLBACK');
        throw $error;
    }
}

// A plain transaction of several statements that belong together.
function in_transaction(PDO $db, callable $work): mixed
{
    return is_postgres($db) ? pdo_transaction($db, $work) : with_write_lock($db, $work);
}

// Names are compared without letter case: they are host names.
function name_key(string $name): string
{
    return strtolower($name);
}

function find_account(PDO $db, string $unixName): ?array
{
    $query = $db->prepare('SELECT * FROM accounts WHERE unix_name_key = ?');
    $query->execute([name_key($unixName)]);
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
        . ' WHERE former_names.name_key = ?');
    $query->execute([name_key($name)]);
    $row = $query->fetch();
    return $row === false ? null : $row;
}

function former_names(PDO $db, int $accountId): array
{
    $query = $db->prepare('SELECT name_key FROM former_names WHERE account_id = ?');
    $query->execute([$accountId]);
    return $query->fetchAll(PDO::FETCH_COLUMN);
}
