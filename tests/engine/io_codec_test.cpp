/*
 * Checks the base64 and MD5 helpers against fixed vectors, with no files involved. For base64 the
 * tests go both ways and then feed malformed text, where the rule is an empty result. The MD5
 * table hashes one text in two encodings.
 */
#include <gtest/gtest.h>

#include "engine/io/files.h"

using namespace engine;

TEST(IoBase64, Rfc4648Vectors) {
  struct Case {
    const char *plain, *coded;
  } cases[] = {{"", ""},           {"f", "Zg=="},         {"fo", "Zm8="},       {"foo", "Zm9v"},
               {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
  for (const auto& c : cases) {
    EXPECT_EQ(base64_encode(c.plain), c.coded);
    EXPECT_EQ(base64_decode(c.coded), c.plain);
  }
  // The run starts with a zero byte, so code that stopped at a terminator would come back short.
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  EXPECT_EQ(base64_decode(base64_encode(bytes)), bytes);
  // FF FE splits into the six-bit groups 63, 63 and 56, so this pins the alphabet that has a slash
  // at 63.
  EXPECT_EQ(base64_encode("\xff\xfe"), "//4=");
}

TEST(IoBase64, BadInputDecodesToNothing) {
  // One fault empties the whole result: the good Zm9v before the exclamation mark is dropped as
  // well.
  for (const char* bad : {"Zg=", "Z", "Zm9v!", "Zm 9v", "Zg==Zg==", "=Zg=", "Zm9vY===", "Zm9v\n"})
    EXPECT_EQ(base64_decode(bad), "") << bad;
  EXPECT_EQ(base64_decode("Zm9vYg"), "foob");  // unpadded tail is read
}

TEST(IoMd5, Utf16LeAndUtf8Vectors) {
  // Expected digests computed independently over the UTF-16LE (and UTF-8) bytes.
  struct Case {
    const char *text, *utf16, *utf8;
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "ce1473cf80c6b3fda8e3dfc006adc315", "900150983cd24fb0d6963f7d28e17f72"},
      {"Quillmarch 2", "9a6e521987bbf64720118e252a7ca85f", "de80a2f2c76a18ddb7d12664b631b53e"},
      {"h\xC3\xA9llo w\xC3\xB6rld \xE2\x98\x83", "7a91efa257801f07eafbf10e16b3904c",
       "7db2ea56c00e114f436840ec0e9d5e74"},
      {"a\xF0\x9F\x98\x80" "b", "0f5dc1ccbc31a508aa71acaf1f9aaf6a", "186ca4f1a2d2ac0d5381177c6719713b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(md5_string_unicode(c.text), c.utf16) << c.text;
    EXPECT_EQ(md5_string_utf8(c.text), c.utf8) << c.text;
  }
}
