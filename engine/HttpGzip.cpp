/*
 * Converts between plain bytes and the gzip format through zlib, with no state kept between calls.
 * Both directions run the same loop: zlib fills a fixed chunk on the stack, the filled part is
 * appended to the result, and the loop ends once zlib stops asking for another round.
 */
#include "engine/HttpGzip.h"

#include <zlib.h>

#include "engine/HttpTypes.h"

namespace engine {

std::string HttpGzip::Decode(std::string_view encoded, std::size_t maxSize) {
    z_stream stream{};
    // Adding 16 to the window bits selects the gzip wrapper alone, so zlib or raw deflate data is
    // refused as damaged.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) throw HttpTransportError("gzip: init failed");
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(encoded.data()));
    stream.avail_in = static_cast<uInt>(encoded.size());
    std::string out;
    char chunk[16384];
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        rc = inflate(&stream, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&stream);
            throw HttpTransportError("gzip: damaged answer body");
        }
        out.append(chunk, sizeof chunk - stream.avail_out);
        // Checked after each chunk, so the text held passes maxSize by at most 16384 bytes before
        // the throw. A result of exactly maxSize passes.
        if (out.size() > maxSize) {
            inflateEnd(&stream);
            throw HttpTransportError("gzip: answer body too large");
        }
        // Input used up with room left in the chunk means the stream stopped before its end mark.
        // A full chunk may still have output pending, so that case loops again.
        if (rc == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            inflateEnd(&stream);
            throw HttpTransportError("gzip: truncated answer body");
        }
    }
    inflateEnd(&stream);
    return out;
}

std::string HttpGzip::Encode(std::string_view plain) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
    stream.avail_in = static_cast<uInt>(plain.size());
    std::string out;
    char chunk[16384];
    int rc = Z_OK;
    do {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        // With Z_FINISH, Z_OK means the chunk filled up and more output waits.
        rc = deflate(&stream, Z_FINISH);
        out.append(chunk, sizeof chunk - stream.avail_out);
    } while (rc == Z_OK);
    deflateEnd(&stream);
    return out;
}

}  // namespace engine
