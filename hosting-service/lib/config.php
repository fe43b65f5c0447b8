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
    public string $databaseDsn;
    public string $databaseUser;
    public string $databasePassword;
    public string $sitesDir;
    public bool $development;
    /** @var string[] addresses of the load balancers whose X-Forwarded-For is believed */
    public array $trustedProxies;
    /** @var string[] further names no site may take (lower case) */
    public array $reservedNames;
    // New addresses one sender may ask for in an hour (a school behind one address needs more).
    public int $newSitesPerHour;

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
            $value = isset($values[$key]) ? trim((string) $values[$key]) : '';
            return $value === '' ? $default : $value;
        };
        $absolute = static fn (string $path): string
            => rtrim(str_starts_with($path, '/') ? $path : $root . '/' . $path, '/');
        $list = static fn (string $text): array
            => array_values(array_filter(array_map('trim', explode(',', strtolower($text))), 'strlen'));

        $config = new Config();
        $config->dataDir = $absolute($pick('data_dir', 'TAVO_HOSTING_DATA', 'var'));
        $config->siteDomain = strtolower($pick('site_domain', 'TAVO_HOSTING_DOMAIN', 'localhost'));
        $config->baseUrl = rtrim($pick('base_url', 'TAVO_HOSTING_BASE_URL', ''), '/');
        $config->mailLog = $pick('mail_log', 'TAVO_HOSTING_MAIL_LOG', '');
        $config->mailFrom = $pick('mail_from', 'TAVO_HOSTING_MAIL_FROM', 'no-reply@localhost');
        $config->databaseDsn = $pick('database', 'TAVO_HOSTING_DATABASE',
            'sqlite:' . $config->dataDir . '/service.sqlite');
        $config->databaseUser = $pick('database_user', 'TAVO_HOSTING_DATABASE_USER', '');
        $config->databasePassword = $pick('database_password', 'TAVO_HOSTING_DATABASE_PASSWORD', '');
        $sites = $pick('sites_dir', 'TAVO_HOSTING_SITES', '');
        $config->sitesDir = $sites === '' ? $config->dataDir . '/ftproot/tavosites' : $absolute($sites);
        $config->development = in_array(strtolower($pick('development', 'TAVO_HOSTING_DEVELOPMENT', 'no')),
            ['1', 'yes', 'true', 'on'], true);
        $config->trustedProxies = $list($pick('trusted_proxies', 'TAVO_HOSTING_TRUSTED_PROXIES', ''));
        $config->reservedNames = $list($pick('reserved_names', 'TAVO_HOSTING_RESERVED_NAMES', ''));
        $config->newSitesPerHour = max(1, (int) $pick('new_sites_per_hour', 'TAVO_HOSTING_NEW_SITES_PER_HOUR', '20'));
        return $config;
    }

    // The folder of every site, "<short name>/" below it: the FTP server's virtual users each
    // reach their own site's folder and nothing else.
    public function sitesDir(): string
    {
        return $this->sitesDir;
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

    // The host name of the service itself, lower case, or '' when base_url is not set.
    public function serviceHost(): string
    {
        $host = parse_url($this->baseUrl, PHP_URL_HOST);
        return is_string($host) ? strtolower($host) : '';
    }
}
