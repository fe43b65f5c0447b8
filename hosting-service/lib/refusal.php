<?php
// A request the service turns down. The reply stays what the program reads as "no" (an empty
// body); the reason goes in the X-Tavo-Refused header, so the program can tell the person
// why instead of blaming the connection.

declare(strict_types=1);

final class Refusal extends Exception
{
    public const NOT_OWNER = 'not-owner';
    public const TOO_MANY_ATTEMPTS = 'too-many-attempts';
    public const UNKNOWN_SITE = 'unknown-site';
    public const BAD_NAME = 'bad-name';
    public const NO_FREE_NAME = 'no-free-name';
    public const NO_PASSWORD = 'no-password';
    public const BAD_VALUE = 'bad-value';
    public const BAD_PAGE_LIST = 'bad-page-list';

    public function __construct(public readonly string $reason, public readonly int $retryAfter = 0)
    {
        parent::__construct($reason);
    }
}

function refuse(string $reason): never
{
    throw new Refusal($reason);
}
