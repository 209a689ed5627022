/* The text type of the flat property functions: a length byte followed by
   up to 255 single-byte characters (Windows-1252 code page; the degree sign
   is the byte 0xB0).  Callers pass the address of a 256-byte buffer. */
#ifndef KX_SHORTSTRING_H
#define KX_SHORTSTRING_H

#ifdef __cplusplus
extern "C" {
#endif

typedef struct KX_ShortString {
    unsigned char Length;
    char Text[255];
} KX_ShortString;

#ifdef __cplusplus
}
static_assert(sizeof(KX_ShortString) == 256, "ShortString is 256 bytes");
#endif

#endif
