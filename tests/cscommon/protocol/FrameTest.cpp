/*
 * Checks how messages are framed, when a reply is compressed, which sizes are refused, and how a
 * reader cuts a byte stream back into frames. MsgShareBuf builds a frame, and the parse functions
 * or FrameReader take it apart again. A request's header has six bytes and a reply's four, as only
 * requests carry a sequence.
 */
#include "cscommon/protocol/Frame.h"

#include <gtest/gtest.h>

#include <random>

#include "cscommon/protocol/FrameReader.h"
#include "cscommon/protocol/MsgShareBuf.h"

namespace {

using namespace std::string_literals;

std::string noise(size_t size) {
  // The default seed gives the same bytes on every run, and random bytes do not shrink under
  // compression.
  std::mt19937 generator;
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(generator());
  return bytes;
}

TEST(Frame, HeadersAreLittleEndianAndCountThemselves) {
  MsgShareBuf buffer;
  ASSERT_TRUE(buffer.writeMessage(0x0182, 0xA1B2, "xy"));
  // The length is 6 + 2 = 8. The s suffix keeps the zero bytes, at which a plain literal would
  // end.
  EXPECT_EQ(buffer.getMsg(), "\x08\x00\x82\x01\xB2\xA1xy"s);
  const frame::Request request = frame::parseRequest(buffer.getMsg()).value();
  EXPECT_EQ(request.kind, 0x0182);
  EXPECT_EQ(request.sequence, 0xA1B2);
  EXPECT_EQ(request.body, "xy");

  ASSERT_TRUE(buffer.writeMessage(49, "xy"));
  EXPECT_EQ(buffer.getMsg(), "\x06\x00\x31\x00xy"s);
}

TEST(Frame, AReplyIsCompressedOnlyWhenLongEnoughAndWorthIt) {
  const struct {
    std::string body;
    bool compressed;
  } cases[] = {{std::string(63, 'a'), false},
               {std::string(64, 'a'), true},
               {std::string(8192, 'a'), true},
               {noise(8188), false}};
  // The 8188 random bytes are long enough to compress but gain nothing, so they travel as they
  // are. The kind carries the compression mark, which plainKind removes.
  for (const auto& [body, compressed] : cases) {
    MsgShareBuf server, client;
    ASSERT_TRUE(server.writeMessage(7, body)) << body.size();
    const frame::Reply reply = frame::parseReply(server.getMsg()).value();
    EXPECT_EQ(reply.plainKind(), 7);
    EXPECT_EQ(client.deCompressMessage(reply.kind, reply.body), compressed) << body.size();
    EXPECT_EQ(compressed ? client.getMsg() : reply.body, body);
  }
}

TEST(Frame, WhatDoesNotFitIsRefused) {
  MsgShareBuf buffer;
  EXPECT_TRUE(buffer.writeMessage(1, 1, std::string(16426, 'a')));
  EXPECT_FALSE(buffer.writeMessage(1, 1, std::string(16427, 'a')));
  // A refused message also drops the frame that the buffer held from the call before.
  EXPECT_EQ(buffer.getMsgSize(), 0u);
  EXPECT_FALSE(buffer.writeMessage(1, std::string(8193, 'a')));
  // With its four header bytes this frame would have 8193 bytes, one more than the 8192 that the
  // noise above fills.
  EXPECT_FALSE(buffer.writeMessage(1, noise(8189))) << "its frame would close the client's link";
}

TEST(FrameReader, HandsOutAFrameOnceItsLastByteHasArrived) {
  const std::string first = "\x07\x00\x01\x00\x02\x00z"s;
  const std::string second = "\x06\x00\x03\x00\x04\x00"s;
  FrameReader reader = FrameReader::forRequests();
  for (const char byte : first) {
    // Asked before each byte is added, the reader must hold back for every incomplete prefix of
    // the frame.
    EXPECT_FALSE(reader.next());
    reader.append({&byte, 1});
  }
  reader.append(second + "\x05\x00"s);
  EXPECT_EQ(reader.next(), first);
  // The bad length is already in the reader, but it only counts once the good frame before it has
  // been handed out.
  EXPECT_FALSE(reader.isBroken());
  EXPECT_EQ(reader.next(), second);
  EXPECT_TRUE(reader.isBroken()) << "five bytes cannot hold a request's header";
}

}  // namespace
