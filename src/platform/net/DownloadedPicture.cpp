#include "platform/net/DownloadedPicture.h"

namespace fw {

const char* outcomeName(DownloadedPicture::Outcome outcome) {
    using O = DownloadedPicture::Outcome;
    switch (outcome) {
        case O::Picture:
            return "picture";
        case O::Refused:
            return "refused";
        case O::NetworkError:
            return "network error";
        case O::ServerError:
            return "server error";
        case O::BodyTooLarge:
            return "body too large";
        case O::NotPng:
            return "not a PNG";
        case O::PictureTooLarge:
            return "picture too large";
        case O::Undecodable:
            return "undecodable";
        case O::Cancelled:
            return "cancelled";
    }
    return "unknown";
}

}  // namespace fw
