/*
 * Turns program lines into the robot's byte image, one record per accepted line: a zero byte, the
 * link, the line number, the string mark and the token, with words low byte first.
 */
#include "download/download_image.h"

#include "interpreter/program_table.h"

namespace varnock {
namespace {

void AppendWord(std::vector<uint8_t>& image, uint16_t word) {
  image.push_back(static_cast<uint8_t>(word & 0xFF));
  image.push_back(static_cast<uint8_t>(word >> 8));
}

}  // namespace

std::vector<uint8_t> EncodeDownloadImage(
    const std::vector<std::string>& lines) {
  std::vector<uint8_t> image;
  uint16_t link = kImageLinkStart;
  for (const std::string& line : lines) {
    const ParsedLine parsed = ParseProgramLine(line);
    if (parsed.code != LineCheck::kAccepted) continue;
    const std::string& token = parsed.quoted;
    // The robot's link grows by the token plus two, not by the record size.
    link = static_cast<uint16_t>(link + token.size() + 2);
    // A first token of 5 bytes makes the link 0x19C1 + 7 = 0x19C8, stored as C8 19, while its
    // record takes 11 bytes.
    image.push_back(0x00);
    AppendWord(image, link);
    AppendWord(image,
               static_cast<uint16_t>(static_cast<uint32_t>(parsed.number)));
    image.push_back(kImageStringMark);
    image.insert(image.end(), token.begin(), token.end());
  }
  image.insert(image.end(), {0x00, 0x00, 0x00});
  return image;
}

}  // namespace varnock
