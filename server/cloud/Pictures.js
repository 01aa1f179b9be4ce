// Uploaded pictures: the file store takes .png and .jpg names from signed-in players; this
// checks that the bytes are a PNG or a JPEG as well, whatever the name says, since friends'
// games download and draw them.
const signatures = [
  Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
  Buffer.from([0xff, 0xd8, 0xff]),
];

function isPicture(bytes) {
  return signatures.some((signature) => bytes.subarray(0, signature.length).equals(signature));
}

function register(Parse, check) {
  Parse.Cloud.beforeSave(Parse.File, async (request) => {
    const data = await request.file.getData();
    if (!isPicture(Buffer.from(data, 'base64'))) {
      throw check.refusal('a picture must be a PNG or JPEG file');
    }
  });
}

module.exports = { register, isPicture };
