#pragma once

#include "net/upload_report.h"
#include "publish/php_page.h"

// Puts one local page, wrapped as PHP without picture rewriting, as remoteName + ".php".
UploadReport UploadHostedFile(const FtpTarget& target, const QString& localFile,
                              const QString& remoteName, const PhpPageTarget& php);
