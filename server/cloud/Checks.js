// Range and shape checks for what clients send; every refusal is a VALIDATION_ERROR the game
// can show or log.
class Checks {
  constructor(Parse) {
    this.Parse = Parse;
  }

  refusal(message) {
    return new this.Parse.Error(this.Parse.Error.VALIDATION_ERROR, message);
  }

  integer(value, name, min, max) {
    if (!Number.isInteger(value) || value < min || value > max) {
      throw this.refusal(`${name} must be a whole number from ${min} to ${max}`);
    }
    return value;
  }

  integers(value, name, length, min, max) {
    if (!Array.isArray(value) || value.length !== length) {
      throw this.refusal(`${name} must be a list of ${length} numbers`);
    }
    value.forEach((item, index) => this.integer(item, `${name}[${index}]`, min, max));
    return value;
  }

  // Printable text only: names and posts are shown to other players. Lengths count code
  // points, as the game does, so a Chinese or emoji name is as long as it looks.
  text(value, name, minLength, maxLength) {
    const length = typeof value === 'string' ? [...value].length : -1;
    if (length < minLength || length > maxLength) {
      throw this.refusal(`${name} must be a text of ${minLength} to ${maxLength} characters`);
    }
    if (/[\u0000-\u001f\u007f-\u009f]/.test(value)) throw this.refusal(`${name} has control characters`);
    return value;
  }

  pattern(value, name, expression) {
    if (typeof value !== 'string' || !expression.test(value)) {
      throw this.refusal(`${name} is not well formed`);
    }
    return value;
  }

  signedIn(request) {
    if (!request.user) {
      throw new this.Parse.Error(this.Parse.Error.INVALID_SESSION_TOKEN, 'sign in first');
    }
    return request.user;
  }
}

module.exports = { Checks };
