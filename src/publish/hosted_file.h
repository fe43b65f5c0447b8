#pragma once

#include "net/upload_report.h"
#include "publish/php_page.h"

namespace publish {

// Puts one local page, wrapped as PHP without picture rewriting, as remoteName + ".php".
net::UploadReport UploadHostedFile(const net::FtpTarget& target, const QString& localFile,
                                   const QString& remoteName, const PhpPageTarget& php);

} // namespace publish
