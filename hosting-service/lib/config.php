<?php
// The service's settings: config.ini beside this folder, each value replaceable by an
// environment variable so that a test or a demo can run its own copy.

declare(strict_types=1);

final class Config
{
    public string $dataDir;
    public string $siteDomain;
    public string $baseUrl;
    public string $mailLog;
    public string $mailFrom;

    public static function load(): Config
    {
        $root = dirname(__DIR__);
        $ini = @parse_ini_file($root . '/config.ini', true, INI_SCANNER_RAW);
        $values = is_array($ini) && isset($ini['service']) ? $ini['service'] : [];
        $pick = static function (string $key, string $env, string $default) use ($values): string {
            $fromEnv = getenv($env);
            if (is_string($fromEnv) && $fromEnv !== '') {
                return $fromEnv;
            }
            return isset($values[$key]) ? trim((string) $values[$key]) : $default;
        };

        $config = new Config();
        $dataDir = $pick('data_dir', 'TAVO_HOSTING_DATA', 'var');
        $config->dataDir = rtrim(str_starts_with($dataDir, '/') ? $dataDir : $root . '/' . $dataDir, '/');
        $config->siteDomain = strtolower($pick('site_domain', 'TAVO_HOSTING_DOMAIN', 'localhost'));
        $config->baseUrl = rtrim($pick('base_url', 'TAVO_HOSTING_BASE_URL', ''), '/');
        $config->mailLog = $pick('mail_log', 'TAVO_HOSTING_MAIL_LOG', '');
        $config->mailFrom = $pick('mail_from', 'TAVO_HOSTING_MAIL_FROM', 'no-reply@localhost');
        return $config;
    }

    public function databaseFile(): string
    {
        return $this->dataDir . '/service.sqlite';
    }

    // The FTP server's root: uploads land in "tavosites/<short name>/" below it. Nothing else
    // of the service lives there, so the shared upload account reaches no database or design.
    public function ftpRoot(): string
    {
        return $this->dataDir . '/ftproot';
    }

    public function sitesDir(): string
    {
        return $this->ftpRoot() . '/tavosites';
    }

    public function templatesDir(): string
    {
        return $this->dataDir . '/templates';
    }

    // The address for links the service mails. Never taken from a request's Host, which the
    // sender chooses: a password link must not lead anywhere else.
    public function serviceBaseUrl(): ?string
    {
        return $this->baseUrl === '' ? null : $this->baseUrl;
    }
}
