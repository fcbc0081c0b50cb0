#pragma once

#include <QString>

// The Base64 texts of the pictures that the player picked, until a form sends them. A logout empties them
// all.
struct UploadHolders {
    QString base64forimgrofile;
    QString base64forimgticket;
    QString base64forimgpassbook;
    QString base64forimgaadhar;
    QString base64forimgpan;
    QString base64forimgcrypto;
    QString base64forimgmanualss;
    QString base64forimgeforusdt;
};
