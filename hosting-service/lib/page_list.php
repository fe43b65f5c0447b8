<?php
// The two record formats the program reads and writes: the page record (fifteen fields, the
// first fourteen ended by "/////", the last by "|||||") and the login reply (twelve account
// fields ended by "|||||", then the page records).

declare(strict_types=1);

const FIELD_END = '/////';
const RECORD_END = '|||||';
const PAGE_COLUMNS = [
    'file_name', 'label', 'window_title', 'description', 'keywords', 'heading',
    'text1', 'text2', 'text3', 'text4', 'text5', 'text6',
    'show_in_menu', 'is_home_page', 'changed',
];
const MOST_PAGES = 1001;

// Takes the text from $at to the next terminator and moves $at past both; a missing
// terminator leaves the field empty and skips four characters, as the program reads it.
// Offsets, not copies of the rest: a page list of a thousand pages is read in one pass.
function take_field(string $text, int &$at, string $terminator): string
{
    $end = strpos($text, $terminator, min($at, strlen($text)));
    if ($end === false) {
        $at += strlen($terminator) - 1;
        return '';
    }
    $field = substr($text, $at, $end - $at);
    $at = $end + strlen($terminator);
    return $field;
}

// The page records of a page list; null when a record is not one the program could have
// written (an unusable file name, a flag other than "true"/"false", too many pages).
function parse_page_list(string $text): ?array
{
    $pages = [];
    $at = 0;
    while ($at < strlen($text) && strpos($text, FIELD_END, $at) !== false) {
        $page = [];
        foreach (PAGE_COLUMNS as $i => $column) {
            $page[$column] = take_field($text, $at, $i === 14 ? RECORD_END : FIELD_END);
        }
        if (!is_page_name($page['file_name'])) {
            return null;
        }
        foreach (['show_in_menu', 'is_home_page', 'changed'] as $flag) {
            if ($page[$flag] !== 'true' && $page[$flag] !== 'false') {
                return null;
            }
        }
        $pages[] = $page;
        if (count($pages) > MOST_PAGES) {
            return null;
        }
    }
    return $pages;
}

function page_record_text(array $page): string
{
    $text = '';
    foreach (PAGE_COLUMNS as $i => $column) {
        $text .= $page[$column] . ($i === 14 ? RECORD_END : FIELD_END);
    }
    return $text;
}

// The login reply. The password field echoes the one just typed: only its hash is kept.
function account_reply_text(array $account, string $password, array $pages): string
{
    $fields = [
        $password, $account['first_name'], $account['last_name'], $account['email'],
        $account['unix_name'], $account['domain'], $account['ftp_host'],
        $account['ftp_username'], $account['ftp_password'], $account['ftp_port'],
        $account['ftp_path'], $account['hosting_package'],
    ];
    $text = implode(RECORD_END, $fields) . RECORD_END;
    foreach ($pages as $page) {
        $text .= page_record_text($page);
    }
    return $text;
}

function load_pages(PDO $db, int $accountId): array
{
    $query = $db->prepare('SELECT ' . implode(', ', PAGE_COLUMNS)
        . ' FROM pages WHERE account_id = ? ORDER BY position');
    $query->execute([$accountId]);
    return $query->fetchAll();
}

// Replaces the site's page list in one transaction: a reader sees the old list or the new.
function store_pages(PDO $db, int $accountId, array $pages): void
{
    in_transaction($db, static function () use ($db, $accountId, $pages): void {
        $db->prepare('DELETE FROM pages WHERE account_id = ?')->execute([$accountId]);
        $insert = $db->prepare('INSERT INTO pages (account_id, position, ' . implode(', ', PAGE_COLUMNS)
            . ') VALUES (' . implode(', ', array_fill(0, count(PAGE_COLUMNS) + 2, '?')) . ')');
        foreach ($pages as $position => $page) {
            $values = [$accountId, $position];
            foreach (PAGE_COLUMNS as $column) {
                $values[] = $page[$column];
            }
            $insert->execute($values);
        }
    });
}
